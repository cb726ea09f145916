#pragma once

class QDialog;

/// QDialog::done() for a dialog that the host may delete in any of its signals. Qt's own goes on to
/// emit finished() from a dialog that died in accepted() or rejected().
void endDialog(QDialog *dialog, int result);
