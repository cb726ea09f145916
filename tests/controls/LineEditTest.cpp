/*
 * Checks a line edit with an optional button inside, and two boxes built on it, one for folders
 * and one for selections. useSheet() supplies a skin whose button colours tell the styles apart:
 * red for DarkBlack, blue for FolderSelect. The edit fills the placeholder in the skin's style
 * sheet with the room its button needs, so several tests read the padding or margin to see whether
 * the button is accounted for. Others cover the click that selects the text, key handling, tool
 * tips, signals and deletion by a receiver.
 */
#include "support/HotKeyCatcher.h"
#include "support/TestSupport.h"

#include <Zintra/RUXCustomFolderSelectWidget.h>
#include <Zintra/RUXCustomPushButton.h>
#include <Zintra/RUXCustomSelectWidget.h>

#include <QPointer>
#include <QToolTip>

namespace {

class KeyCountingParent : public QWidget
{
public:
    int keys = 0;

protected:
    // Does not call the base class. A key press gets here only if the focused child has ignored
    // it, so the count tells which keys the edit passed on.
    void keyPressEvent(QKeyEvent * /*event*/) override { ++keys; }
};

void useSheet(const QString &sheet)
{
    const QString button = "RUXCustomPushButton";
    // The button styles are nested in the class of the line edit. The first one carries the size
    // of 20 x 10 and the two others only a colour, so a coloured button of that size shows that
    // both were combined.
    TestSkin::use(
        R"(<Class Name="RUXCustomLineEdit">)"
            + TestSkin::style(
                button, {{"WidgetWidth", "20"}, {"WidgetHeight", "10"}, {"ObjectParameter", "2"}})
            + TestSkin::style(button, {{"BackgroundColor", "#ff0000"}}, "DarkBlack")
            + TestSkin::style(button, {{"BackgroundColor", "#0000ff"}}, "FolderSelect")
            + "</Class>",
        {}, {{"CustomLineEdit", sheet}});
}

void giveFocus(QWidget *widget)
{
    // Sent directly, because real focus depends on the window system activating the window.
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(widget, &focus);
}

} // namespace

class LineEditTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { useSheet("QLineEdit{padding-right:*PaddingLeft*px}"); }

    void showsTheSearchButtonAtTheNextShow()
    {
        RUXCustomLineEdit edit(nullptr, RUXCustomLineEdit::StyleSelector(1));
        edit.resize(200, 30);
        QVERIFY(showWindow(&edit));
        QCOMPARE(edit.styleSheet(), "QLineEdit{padding-right:0px}");

        edit.cSetEnableSearchButton(true);
        // The padding changes at once, but the button itself waits for the next show.
        QCOMPARE(edit.styleSheet(), "QLineEdit{padding-right:41px}");
        QVERIFY(!edit.getSearchButton()->isVisible());
        edit.hide();
        QVERIFY(showWindow(&edit));
        // The button is centred vertically, (30 - 10) / 2 = 10, and leaves one pixel at the right:
        // 200 - 20 - 1 = 179.
        QTRY_COMPARE(boundsOf(snapshot(&edit), Qt::red), QRect(179, 10, 20, 10));

        // The button can be deleted from outside. The edit must then report null and get through
        // the calls that would have used it.
        delete edit.getSearchButton();
        edit.cSetSearchBackImg("none.png");
        edit.show();
        QCOMPARE(edit.getSearchButton(), nullptr);
    }

    void followsSkinAndLanguage()
    {
        RUXCustom::setGlobalFontFamily(RUXCustom::Zh_cn, "Serif");
        RUXCustomSelectWidget edit;
        // The left margin shows the room for the button, and the background colour shows which
        // language rule applies. Both need the properties named in the brackets to be set on the
        // widget when the sheet is evaluated.
        useSheet(R"([StyleSelector="GrayWhite"]{border:none; margin:0 *PaddingLeft*px})"
                 R"([LanguageString="En_us"]{background:#00ff00})"
                 R"([LanguageString="Zh_cn"]{background:#ffff00})");
        QCOMPARE(boundsOf(snapshot(&edit), Qt::green).left(), 41);

        RUXCustom::setGlobalFontFamily(RUXCustom::Zh_cn, "Monospace");
        RUXCustom::setLanguage(RUXCustom::Zh_cn);
        sendLanguageChange();
        QCOMPARE(boundsOf(snapshot(&edit), Qt::yellow).left(), 41);
        // The language belongs to the whole program, so it is put back for the tests that follow.
        RUXCustom::setLanguage(RUXCustom::En_us);
    }

    void theFirstClickSelectsAll()
    {
        RUXCustomLineEdit edit("some text");
        edit.resize(200, 30);
        const auto click = [&](Qt::KeyboardModifiers modifiers = {}) {
            QTest::mouseClick(&edit, Qt::LeftButton, modifiers, {20, 15});
            return edit.selectedText();
        };
        QVERIFY(!click(Qt::ShiftModifier).isEmpty()); // selects by itself, and so does not count
        // A new edit is ready to select its text even without a FocusIn. One plain click uses this
        // up, the next just places the cursor, and a FocusIn makes it ready again.
        QCOMPARE(click(), "some text");
        QCOMPARE(click(), "");
        giveFocus(&edit);
        QCOMPARE(click(), "some text");

        edit.cSetEnableIntoSelected(false);
        giveFocus(&edit);
        QCOMPARE(click(), "");
    }

    void passesEveryKeyOnWhileReadOnly()
    {
        HotKeyCatcher catcher(Qt::Key_Home);
        KeyCountingParent parent;
        RUXCustomLineEdit edit("text", &parent);
        edit.setReadOnly(true);
        QTest::keyClick(&edit, Qt::Key_Home);
        // The cursor stays at the end of the four letters: the edit does not use the key but
        // leaves it to its parent, and the catcher hears nothing. Once the edit is writable, this
        // is reversed.
        QCOMPARE(edit.cursorPosition(), 4);
        QCOMPARE(parent.keys, 1);
        QCOMPARE(catcher.reports(), 0);

        edit.setReadOnly(false);
        QTest::keyClick(&edit, Qt::Key_Home);
        QCOMPARE(edit.cursorPosition(), 0);
        QCOMPARE(parent.keys, 1);
        QCOMPARE(catcher.reports(), 1);
    }

    void showsNoToolTipOverTheButton()
    {
        RUXCustomSelectWidget edit;
        edit.setToolTip("Tip");
        QVERIFY(showWindow(&edit));
        const auto tipAt = [&](QPoint position) {
            QHelpEvent help(QEvent::ToolTip, position, edit.mapToGlobal(position));
            QApplication::sendEvent(&edit, &help);
            return QToolTip::text();
        };
        // Asked for first, while no tip is open, so that an empty text really means none was
        // raised.
        QCOMPARE(tipAt(edit.getSearchButton()->geometry().center()), "");
        QCOMPARE(tipAt({5, 5}), "Tip");
    }

    void theBoxesHaveTheirOwnButtons()
    {
        RUXCustomFolderSelectWidget folder;
        QVERIFY(showWindow(&folder));
        QVERIFY(folder.isReadOnly());
        QCOMPARE(folder.height(), 32);
        // Blue proves that the folder box picks its own button style; the line edit in the first
        // test shows red.
        QCOMPARE(pixelAt(folder.getSearchButton(), {5, 5}), QColor(Qt::blue));

        RUXCustomSelectWidget select;
        select.cSetSelectBtnImg(TestSkin::image({20, 10}, Qt::green));
        QVERIFY(showWindow(&select));
        QVERIFY(!select.isReadOnly());
        QCOMPARE(pixelAt(select.getSearchButton(), {5, 5}), QColor(Qt::green));

        const QSignalSpy searches(&select, &RUXCustomLineEdit::cSigSearchClicked);
        const QSignalSpy selections(&select, &RUXCustomSelectWidget::SigSelectBtn);
        QTest::mouseClick(select.getSearchButton(), Qt::LeftButton);
        // One click sends the signal of the base class and the one of the box, once each.
        QCOMPARE(searches.count(), 1);
        QCOMPARE(selections.count(), 1);
    }

    void mayBeDeletedByAReceiver()
    {
        const QPointer<RUXCustomSelectWidget> edit = new RUXCustomSelectWidget;
        connect(edit, &RUXCustomSelectWidget::SigSelectBtn, this, [&] { delete edit; });
        // The button goes together with the edit while it is still handling its own click.
        QTest::mouseClick(edit->getSearchButton(), Qt::LeftButton);
        QVERIFY(!edit);
    }
};

ZINTRA_TEST_MAIN(LineEditTest)
#include "LineEditTest.moc"
