/*
 * Tests a text edit that turns skin attributes into a Qt style sheet, checking both the sheet's
 * text and the painted pixels. useSkin() gives the ink through a colour key, the background as a
 * plain value and the scroll bar sheet under a name. The difference matters when useSkin() runs
 * again with an edit alive: the ink and the scroll bars follow, while the background keeps its old
 * value.
 */
#include "support/HotKeyCatcher.h"
#include "support/TestSupport.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomTextEdit.h>

namespace {

void useSkin(const QString &ink, const QString &background, const QString &scrollBar)
{
    // The key RUX_DB_COLOR_INK is answered by the entry "ink" of the second argument, so the same
    // attribute text can yield another colour later.
    TestSkin::use(TestSkin::style("RUXCustomTextEdit", {{"FontColor", "RUX_DB_COLOR_INK"},
                                                        {"BackgroundColor", background},
                                                        {"FontSize", "15"},
                                                        {"FontFamily", "Serif"},
                                                        {"BorderWidth:AllEdge", "2"},
                                                        {"BorderColor:AllEdge", "#0000ff"}}),
                  {{"ink", ink}}, {{"CustomScrollBar", scrollBar}});
}

} // namespace

class TextEditTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { useSkin("#ff0000", "#00ff00", "QScrollBar{width:9px}"); }

    void makesItsSheetOfTheAttributes()
    {
        RUXCustomTextEdit edit("Text");
        // simplified() folds line breaks and runs of spaces into single spaces; the order of the
        // properties still counts.
        QCOMPARE(edit.styleSheet().simplified(),
                 "RUXCustomTextEdit{color:rgba(255,0,0,255); background-color:rgba(0,255,0,255); "
                 "font-size: 15px; font-family: Serif; border: 2px solid rgba(0,0,255,255);}"
                 "QScrollBar{width:9px}");
        // The border is 2 pixels wide, so x = 1 lies in it and (50, 50) well inside.
        QCOMPARE(pixelAt(&edit, {1, 50}), QColor(Qt::blue));
        QCOMPARE(pixelAt(&edit, {50, 50}), QColor(Qt::green));

        edit.cSetBackgroundColor("#ffff00");
        QCOMPARE(pixelAt(&edit, {50, 50}), QColor(Qt::yellow));
    }

    void followsASkinChangeOnlyInColourKeysAndScrollBars()
    {
        RUXCustomTextEdit edit;
        // Nothing is called on the edit itself: the change of skin has to reach it.
        useSkin("#010203", "#ffffff", "QScrollBar{width:5px}");
        QVERIFY(edit.styleSheet().contains("{color:rgba(1,2,3,255)"));
        // Still the green of the first skin, although the new one says #ffffff.
        QVERIFY(edit.styleSheet().contains("background-color:rgba(0,255,0,255)"));
        QVERIFY(edit.styleSheet().endsWith("}QScrollBar{width:5px}"));
    }

    void survivesOddValues_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::newRow("no font size or family") << "FontSize"
                                                << "0";
        QTest::newRow("negative border") << "BorderWidth:AllEdge"
                                         << "-3";
        // The brace, quote and semicolon could end the rule early, and %5 looks like a place
        // marker to QString::arg().
        QTest::newRow("family with sheet syntax") << "FontFamily"
                                                  << "3D {O'Hara} %5;";
        QTest::newRow("gradient border")
            << "BorderColor:AllEdge"
            << "qlineargradient(x1:0; y1:0; x2:1; y2:0**stop:0 #ff0000;stop:1 #0000ff;)";
    }

    void survivesOddValues()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        // The empty skin leaves the sheet to the values set here, which is why the row with font
        // size 0 has no family either.
        TestSkin::use({});
        RUXCustomTextEdit edit;
        edit.cSetBackgroundColor("#00ff00");
        edit.cSetAttributeValue(attribute, value);
        // Qt ignores a style sheet that it cannot parse, so the green shows that the odd value
        // left the sheet readable.
        QCOMPARE(pixelAt(&edit, {50, 50}), QColor(Qt::green));
    }

    void reportsHotKeysAndStillTypesThem()
    {
        HotKeyCatcher catcher(Qt::Key_K);
        RUXCustomTextEdit edit;
        // The key is reported once to the catcher and must still reach the text.
        QTest::keyClick(&edit, Qt::Key_K);
        QCOMPARE(catcher.reports(), 1);
        QCOMPARE(edit.toPlainText(), "k");
    }
};

ZINTRA_TEST_MAIN(TextEditTest)
#include "TextEditTest.moc"
