#pragma once

#include <Zintra/RUXCustomGlobal.h>

#include <QFileDialog>
#include <QStringList>

/// Modal file dialogs that warn the user, in the library's message box, of a choice that cannot be
/// used. The choice is returned all the same. A dialog that is cancelled, or destroyed with its
/// parent, gives the empty string.
namespace RUXCustom {

/// Asks for a folder, and warns if it cannot be read.
ZINTRA_EXPORT QString getExistingDirectory(
    QWidget *parent = nullptr, const QString &caption = QString(), const QString &dir = QString(),
    QFileDialog::Options options = QFileDialog::ShowDirsOnly);

/// Asks where to save a file, and warns if it cannot be written there.
///
/// A name that ends neither with `defaultSuffix` nor with one of `suffixes` gets `defaultSuffix`
/// appended; the dialog has not asked about overwriting a file of that longer name. Suffixes may be
/// given with or without their dot, and their case counts. Qt's dialog has no use for `extra`.
ZINTRA_EXPORT QString getSaveFileName(
    QWidget *parent = nullptr, const QString &caption = QString(), const QString &dir = QString(),
    const QString &filter = QString(), const QString &extra = QString(),
    const QString &defaultSuffix = QString(), const QStringList &suffixes = {},
    QString *selectedFilter = nullptr, QFileDialog::Options options = {});

} // namespace RUXCustom
