/*
 * Supplies file dialogs built on QFileDialog, and a flag test. Each dialog function sets up a
 * dialog on the heap and gives it to runAndDelete(), which runs it, reads the choice and deletes
 * it. The save and folder functions then check access to the chosen path.
 */
#include "platform/NEBInterface.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// QFileDialog's static functions keep their dialog on the stack, which crashes when its parent is
// deleted while it runs.
QString runAndDelete(const QPointer<QFileDialog> &dialog, QString *selectedFilter)
{
    // The filter goes both ways: it preselects one here and receives the user's choice on
    // acceptance. Cancelling leaves it unchanged.
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog->selectNameFilter(*selectedFilter);

    const bool accepted = dialog->exec() == QDialog::Accepted;
    QString choice;
    // exec() runs an event loop in which the parent may delete the dialog; the QPointer is then
    // null, and deleting null below does nothing.
    if (dialog && accepted) {
        choice = dialog->selectedFiles().value(0);
        if (selectedFilter)
            *selectedFilter = dialog->selectedNameFilter();
    }
    delete dialog;
    return choice;
}

bool canWrite(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.isWritable();
    // A new file needs an existing, writable folder; missing folders are not created, so a path
    // inside one counts as not writable.
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable();
}

} // namespace

QString NEBInterface::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter, QString *selectedFilter,
                                      QFileDialog::Options options)
{
    auto *dialog = new QFileDialog(parent, caption, dir, filter);
    dialog->setOptions(options);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return runAndDelete(dialog, selectedFilter);
}

QString NEBInterface::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter, const QString & /*extra*/,
                                      bool *supported, QString *selectedFilter,
                                      QFileDialog::Options options)
{
    auto *dialog = new QFileDialog(parent, caption, dir, filter);
    dialog->setOptions(options);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    const QString file = runAndDelete(dialog, selectedFilter);
    // `supported` is only ever cleared, so the caller has to set it to true beforehand. The path
    // is returned even when the check fails, and cancelling leaves the flag alone.
    if (!file.isEmpty() && !canWrite(file))
        *supported = false;
    return file;
}

QString NEBInterface::getExistingDirectory(QWidget *parent, const QString &caption,
                                           const QString &dir, bool *supported,
                                           QFileDialog::Options options)
{
    auto *dialog = new QFileDialog(parent, caption, dir);
    dialog->setFileMode(QFileDialog::Directory); // first: it resets the ShowDirsOnly option
    dialog->setOptions(options);
    const QString folder = runAndDelete(dialog, nullptr);
    if (!folder.isEmpty() && !QFileInfo(folder).isReadable())
        *supported = false;
    return folder;
}

void NEBInterface::storeLanguage() {}

bool NEBInterface::testFlag(int key, int value)
{
    // Without the first test, a key of 0 would match every value. Key 6 matches value 7, but not
    // value 4, which lacks bit 2.
    return key != 0 && (value & key) == key;
}
