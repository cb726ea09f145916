#pragma once

#include <QFileDialog>
#include <QString>

/// The services that a product may want to supply in its own way: file dialogs, a store for the
/// language and the test for a multi-selection's flags.
namespace NEBInterface {

/// The chosen file; empty if the dialog was cancelled or destroyed with its parent.
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter, QString *selectedFilter,
                        QFileDialog::Options options);

/// Clears `*supported` if the chosen location cannot be written. Qt's dialog has no use for
/// `extra`.
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter, const QString &extra, bool *supported,
                        QString *selectedFilter, QFileDialog::Options options);

/// Clears `*supported` if the chosen folder cannot be read.
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                             bool *supported, QFileDialog::Options options);

/// Runs when the library is unloaded. Nothing is stored: the host sets the language at each start.
void storeLanguage();

/// Whether `key` has bits and all of them are set in `value`.
bool testFlag(int key, int value);

} // namespace NEBInterface
