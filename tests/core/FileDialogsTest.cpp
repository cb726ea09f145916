/*
 * Answers modal dialogs while the call that opened them blocks. A case first queues an action that
 * waits for a dialog of a given type, then makes the blocking call; the action types a path,
 * accepts, cancels or deletes. So the queueing has to come before the call, or the test would hang
 * with the dialog open. The cases share one temporary folder, which serves both as the place of
 * chosen files and as the home of Qt's settings.
 */
#include "support/TestSupport.h"

#include <Zintra/RUXCustomFileDialogs.h>
#include <Zintra/RUXCustomFolderSelectWidget.h>
#include <Zintra/RUXCustomMessageBox.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>

using namespace RUXCustom;

namespace {

// Null when no modal widget is active or it has another type, which lets inNext use this both as
// its condition and to fetch the dialog.
template <typename Dialog>
Dialog *running()
{
    return qobject_cast<Dialog *>(QApplication::activeModalWidget());
}

template <typename Dialog>
void inNext(const std::function<void(Dialog *)> &action)
{
    when(running<Dialog>, [action] { action(running<Dialog>()); });
}

// Needs Qt's own widget dialog, since a native one has no such line edit. accept() is protected in
// QFileDialog but public in QDialog; being virtual, the call through the cast still runs
// QFileDialog's version.
void choose(QFileDialog *dialog, const QString &path)
{
    dialog->findChild<QLineEdit *>("fileNameEdit")->setText(path);
    static_cast<QDialog *>(dialog)->accept();
}

/// Confirms the next message box, and notes its text.
void confirmWarning(QString *text)
{
    inNext<RUXCustomMessageBox>([text](RUXCustomMessageBox *box) {
        for (const QLabel *label : box->findChildren<QLabel *>())
            *text += label->text().remove("\r\n"); // where the box has wrapped it
        box->accept();
    });
}

} // namespace

/// The two wrappers, and the folder-select box that opens a dialog by itself.
class FileDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's dialog remembers its state in the user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }

    void completesTheSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << "atxt"
                                 << "txt" << QStringList() << "atxt.txt";
        QTest::newRow("there") << "a.txt"
                               << "txt" << QStringList() << "a.txt";
        // The suffix may come with its dot, and is compared by case, so TXT does not count as txt.
        QTest::newRow("case counts") << "a.TXT"
                                     << ".txt" << QStringList() << "a.TXT.txt";
        QTest::newRow("listed") << "a.csv"
                                << "txt" << QStringList{".log", "csv"} << "a.csv";
        QTest::newRow("no default") << "a"
                                    << "" << QStringList{"log"} << "a";
    }

    void completesTheSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, suffix);
        QFETCH(QStringList, others);
        QFETCH(QString, expected);
        inNext<QFileDialog>([&](QFileDialog *dialog) { choose(dialog, typed); });
        QCOMPARE(getSaveFileName(nullptr, {}, m_folder.path(), {}, {}, suffix, others),
                 m_folder.filePath(expected));
    }

    void handsTheSelectedFilterBothWays()
    {
        QString filter = "Logs (*.log)";
        inNext<QFileDialog>([&](QFileDialog *dialog) {
            // Logs is the second filter, so finding it selected shows that it was passed in and is
            // not just the default.
            const QString preselected = dialog->selectedNameFilter();
            dialog->selectNameFilter("Texts (*.txt)");
            choose(dialog, "a.txt");
            // A failing QCOMPARE returns from the lambda, so it comes after choose(); otherwise
            // the dialog would stay open and block.
            QCOMPARE(preselected, "Logs (*.log)");
        });
        getSaveFileName(nullptr, {}, m_folder.path(), "Texts (*.txt);;Logs (*.log)", {}, {}, {},
                        &filter);
        QCOMPARE(filter, "Texts (*.txt)");
    }

    void givesNothingWhenCancelledOrDeleted()
    {
        inNext<QFileDialog>(&QDialog::reject);
        QCOMPARE(getSaveFileName(nullptr, {}, m_folder.filePath("a"), {}, {}, "txt"), "");

        auto *parent = new QWidget;
        // The dialog dies with its parent inside its own event loop, and the wrapper still has to
        // return.
        inNext<QFileDialog>([&](QFileDialog *) { delete parent; });
        QCOMPARE(getExistingDirectory(parent, {}, m_folder.path()), "");
    }

    // Missing folders stand in for forbidden ones, which the superuser could use.
    void warnsOfAnUnusableChoiceAndReturnsIt()
    {
        const QString folder = m_folder.filePath("gone");
        QString warning;
        inNext<QFileDialog>([&](QFileDialog *dialog) { choose(dialog, folder + "/a"); });
        confirmWarning(&warning);
        QCOMPARE(getSaveFileName(nullptr, {}, m_folder.path(), {}, {}, "txt"), folder + "/a.txt");
        QCOMPARE(warning, "This directory is not supported");

        warning.clear();
        QVERIFY(QDir().mkdir(folder));
        inNext<QFileDialog>([&](QFileDialog *dialog) {
            choose(dialog, folder);
            // The folder has to exist while the dialog accepts it. The wrapper goes on only after
            // this action returns, and by then the folder is gone.
            QDir().rmdir(folder);
        });
        confirmWarning(&warning);
        QCOMPARE(getExistingDirectory(nullptr, {}, m_folder.path()), folder);
        QCOMPARE(warning, "This directory is not supported");
    }

    void theBoxOpensAFolderDialogForEachConnection()
    {
        RUXCustomFolderSelectWidget box;
        box.getSearchButton()->click(); // would block if it opened a dialog
        // Each call adds a connection, so one click opens two dialogs, one after the other.
        box.cSetAutoSelectFolder(true);
        box.cSetAutoSelectFolder(true);

        QStringList seen;
        inNext<QFileDialog>([&](QFileDialog *first) {
            seen << first->windowTitle() << first->directory().path();
            choose(first, m_folder.path());
            // Queued only once the first dialog is accepted, since before that the condition would
            // match the first one again.
            inNext<QFileDialog>([&](QFileDialog *second) {
                seen << second->directory().path();
                second->reject();
            });
        });
        box.getSearchButton()->click();
        QCOMPARE(seen, QStringList({"Open Directory", QDir::homePath(), m_folder.path()}));
        QCOMPARE(box.text(), m_folder.path());

        // A single call drops both connections, or the click below would block.
        box.cSetAutoSelectFolder(false);
        box.getSearchButton()->click();
    }

    void theBoxOpensAFileDialogWithAFilter()
    {
        const QString file = TestSkin::file("notes.txt", "text");
        // On the heap and without a parent, so that an action can delete it while its dialog runs;
        // the QPointer then turns null.
        const QPointer box = new RUXCustomFolderSelectWidget(nullptr, "Texts (*.txt)");
        box->cSetAutoSelectFolder(true);

        QStringList seen;
        inNext<QFileDialog>([&](QFileDialog *dialog) {
            seen << dialog->windowTitle() << dialog->nameFilters();
            choose(dialog, file);
        });
        box->getSearchButton()->click();
        QCOMPARE(seen, QStringList({"Select File.", "Texts (*.txt)"}));
        QCOMPARE(box->text(), file);

        // This dialog has no parent, so it outlives the box.
        inNext<QFileDialog>([&](QFileDialog *dialog) {
            delete box;
            choose(dialog, file);
        });
        box->getSearchButton()->click();
        QVERIFY(!box);
    }

private:
    QTemporaryDir m_folder;
};

ZINTRA_TEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
