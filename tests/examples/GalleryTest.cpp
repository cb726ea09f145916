/*
 * Runs the example gallery and checks that it names the exported widgets, that a change of skin
 * repaints its pages fully, and that skin and language can change while it is open. The skin test
 * compares pictures of the pages after a switch with those of a window built in the new skin. Skin
 * and language outlast a window, so init() sets the light skin before each test.
 */
#include "support/TestSupport.h"

#include <GalleryWindow.h>
#include <Pages.h>
#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomTitleBar.h>

#include <QDir>
#include <QRegularExpression>

namespace {

// Hidden labels count too, so captions are found on pages that are not on display.
QString labelTexts(const QWidget &window)
{
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    return texts.join('\n');
}

// Clicks the first visible button with exactly this text. QFAIL returns from this helper only, so
// the calling test continues after a miss.
void clickButton(const QWidget &window, const QString &text)
{
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable("No button " + text));
}

QVector<QImage> picturesOfPages(GalleryWindow &window)
{
    QVector<QImage> pictures;
    for (int index = 0; index < int(std::size(kPages)); ++index) {
        Page *page = window.showPage(index);
        // A focus frame or text cursor would make pictures of the same page differ.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        for (int round = 0; round < 3; ++round) // layouts settle from the inside out
            QCoreApplication::processEvents();
        pictures << page->grab().toImage();
    }
    return pictures;
}

} // namespace

class GalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { SampleSkin::apply(SampleSkin::Light); }

    void namesEveryExportedWidget()
    {
        const QString captions = labelTexts(GalleryWindow());
        // Relies on the headers' form: the export macro has to stand between "class" and the name
        // on one line.
        const QRegularExpression widgetClass(R"(class ZINTRA_EXPORT (RUXCustom\w+))");
        QStringList classes;
        for (const QFileInfo &header : QDir(PUBLIC_HEADER_DIR).entryInfoList(QDir::Files)) {
            auto matches = widgetClass.globalMatch(RUXCustom::readFileContent(header.filePath()));
            while (matches.hasNext())
                classes << matches.next().captured(1);
        }
        for (const char *other :
             {"RUXCustomObject", "RUXCustomQssHelper", "RUXCustomSliderStyleOption"})
            classes.removeOne(other);

        // A fixed number, so that the loop below cannot pass on a list that is empty or too short.
        // It has to be changed along with the set of exported classes.
        QCOMPARE(classes.size(), 46);
        // The word boundary keeps a longer class name from standing in for a shorter one that it
        // begins with.
        for (const QString &name : qAsConst(classes))
            QVERIFY2(captions.contains(QRegularExpression(name + "\\b")), qPrintable(name));
    }

    void leavesNothingOfTheOldSkin_data()
    {
        QTest::addColumn<bool>("seenBefore");
        QTest::newRow("pages that have been shown") << true;
        QTest::newRow("pages that are yet to be shown") << false;
    }

    void leavesNothingOfTheOldSkin()
    {
        QFETCH(bool, seenBefore);
        // Keeps the pointer off the windows, where it would add hover effects to some pictures.
        QCursor::setPos(-100, -100);
        GalleryWindow switched;
        QVERIFY(showWindow(&switched));
        switched.setLanguage(
            RUXCustom::En_us); // new pages, which showing the window has not touched
        // Shows and paints the pages in the light skin first, so that anything they keep from it
        // would be seen in the second set.
        if (seenBefore)
            picturesOfPages(switched);
        switched.setSkin(SampleSkin::Dark);
        const QVector<QImage> actual = picturesOfPages(switched);

        // Built after the switch and given no skin of its own, so it takes the dark one from the
        // start and serves as the reference.
        GalleryWindow builtDark;
        QVERIFY(showWindow(&builtDark));
        const QVector<QImage> expected = picturesOfPages(builtDark);
        for (int index = 0; index < actual.size(); ++index)
            QVERIFY2(actual[index] == expected[index], kPages[index].id);
    }

    void switchesSkinAndLanguageWhileItRuns()
    {
        GalleryWindow window;
        QVERIFY(showWindow(&window));
        const auto isDark = [&] {
            // Judges by a single pixel, with the middle of the 0 to 255 lightness scale as the
            // limit.
            return window.grab().toImage().pixelColor(600, 60).lightness() < 128;
        };
        QVERIFY(!isDark());

        clickButton(window, "Discard");
        QVERIFY(labelTexts(window).contains("RUXCustomPushButton::clicked(false)"));

        clickButton(window, "Dark");
        QVERIFY(isDark());
        QTRY_COMPARE(window.cTitleBar()->findChild<QLabel *>()->font().family(), "Inter");
        // The shortcut switches back from dark to light.
        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(!isDark());

        clickButton(window, "中文");
        QCOMPARE(RUXCustomMainWindow::tr("Cancel"), "取消");
        QVERIFY(labelTexts(window).contains("按钮"));
        clickButton(window, "English");
        // The English text differs from the source text, so this passes only with the English
        // translation loaded, not merely with the Chinese one removed.
        QCOMPARE(QCoreApplication::translate("QCustomCalendarWidget", "%1Year"), "%1");
        QCOMPARE(window.windowTitle(), "Zintra gallery");
    }
};

ZINTRA_TEST_MAIN(GalleryTest)
#include "GalleryTest.moc"
