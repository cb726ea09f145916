#include "windows/DialogEnding.h"

#include <QDialog>
#include <QPointer>

void endDialog(QDialog *dialog, int result)
{
    const QPointer<QDialog> alive(dialog);
    // Hidden beforehand, so that what a hide handler emits is not blocked below.
    dialog->setResult(result);
    dialog->hide();
    if (!alive)
        return;

    const bool wasBlocked = dialog->blockSignals(true);
    dialog->QDialog::done(result);
    if (!alive)
        return;
    dialog->blockSignals(wasBlocked);

    if (result == QDialog::Accepted)
        emit dialog->accepted();
    else if (result == QDialog::Rejected)
        emit dialog->rejected();
    if (alive)
        emit dialog->finished(result);
}
