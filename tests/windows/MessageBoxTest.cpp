/*
 * Drives RUXCustomMessageBox both through its blocking static calls and as a box built by hand,
 * and checks texts, icon, return values, geometry, wrapping and colours. A blocking call returns
 * when its box closes, so a test first hands whenOpen an action, then makes the call, and the
 * action runs inside it and must end it. Tests without a blocking call go through fill, which
 * builds and paints a box on the stack. The helpers read a box through its visible scroll areas,
 * so what they report is what a user would see.
 */
#include "support/TestSupport.h"

#include <SampleSkin.h>
#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomMessageBox.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using Box = RUXCustomMessageBox;

namespace {

/// Runs `action` on the box that the next blocking call opens.
void whenOpen(const std::function<void(Box *)> &action)
{
    // The box is looked up afresh, first as the condition to wait for and again as the argument,
    // so no pointer is kept from before the call that opens it. A modal widget of another type
    // gives null here and does not count as open.
    const auto box = [] { return qobject_cast<Box *>(QApplication::activeModalWidget()); };
    when(box, [box, action] { action(box()); });
}

void click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

/// The title's, then the detail's.
QList<QScrollArea *> textAreas(const Box *box)
{
    // Hidden areas are skipped, as an earlier build's areas may still be children of the box.
    // Callers index the list by position: 0 is the title, 1 the detail, and a box with a single
    // text has just index 0.
    QList<QScrollArea *> areas;
    for (QScrollArea *area : box->findChildren<QScrollArea *>("MessageBoxScrollText")) {
        if (area->isVisible())
            areas << area;
    }
    return areas;
}

QLabel *labelAt(const Box *box, int index)
{
    return static_cast<QLabel *>(textAreas(box).at(index)->widget());
}

RUXCustomPushButton *iconOf(const Box *box)
{
    // The search starts at the title's parent, which leaves out the buttons elsewhere in the box.
    // At least one text area must be visible, since first() may not be called on an empty list.
    const QWidget *content = textAreas(box).first()->parentWidget();
    for (auto *button : content->findChildren<RUXCustomPushButton *>()) {
        if (button->isVisible())
            return button;
    }
    return nullptr;
}

/// The icon's file name and the texts.
QStringList contentsOf(const Box *box)
{
    QStringList result;
    // A box without an icon adds nothing here, so its list starts with the first text, as in the
    // last case of eachFunctionShowsItsOwnArguments.
    if (const RUXCustomPushButton *icon = iconOf(box))
        result << icon->cBackgroundImage().section('/', -1);
    for (int index = 0; index < textAreas(box).size(); ++index)
        result << labelAt(box, index)->text();
    return result;
}

// Sets the texts first, then lets cEndSetParameter build from them. The snapshot's image is
// dropped; taking it makes the box paint, so every text passed here also goes through the paint
// code.
void fill(Box *box, const QString &title, const QString &content = {})
{
    box->cSetTextTitle(title);
    box->cSetContent(content);
    box->cEndSetParameter();
    box->show();
    QApplication::sendPostedEvents(); // a layout shows what is added to it a moment later
    snapshot(box);
}

} // namespace

class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so a test that switches the
    // skin does not affect the next.
    void init() { SampleSkin::apply(SampleSkin::Light); }

    void eachFunctionShowsItsOwnArguments()
    {
        QStringList shown;
        const auto expect = [&](const QStringList &contents, const std::function<int()> &run) {
            // The action fills `shown` while run() is still blocking, and the click on the first
            // button ends that call. The contents can therefore be compared once run() has
            // returned 1.
            whenOpen([&](Box *box) {
                shown = contentsOf(box);
                for (int index = 0; index < box->cButtonCount(); ++index)
                    shown << box->cButton(index)->text();
                click(box->cButton(0));
            });
            QCOMPARE(run(), 1);
            QCOMPARE(shown, contents);
        };
        expect({"Ask.png", "T", "C", "OK", "Cancel"},
               [] { return Box::ask(nullptr, "C", "-", Box::ButtonOK | Box::ButtonCancel, "T"); });
        expect({"Ask.png", "T", "C", "Yes", "No"}, [] { return Box::askYesNo(nullptr, "C", "T"); });
        expect({"information.png", "T", "C", "OK"},
               [] { return Box::information(nullptr, "C", "-", Box::ButtonOK, "T"); });
        // The line break inside the text is dropped from what the label shows, so "A\r\nB" reads
        // "AB".
        expect({"warning.png", "AB", "OK"}, [] { return Box::warning(nullptr, "A\r\nB", "-"); });
        expect({"error.png", "C", "OK"}, [] { return Box::error(nullptr, "C"); });
        expect({"success.png", "T", "C", "OK"},
               [] { return Box::simple(nullptr, "C", "T", "-", Box::HintSuccess); });
        // 6 is cast to an icon style to get a box without an icon: the expected list holds the
        // text and the button alone.
        expect({"C", "OK"},
               [] { return Box::simple(nullptr, "C", {}, {}, Box::HintIconStyle(6)); });
    }

    void noAndCloseGiveZero()
    {
        QWidget parent;
        whenOpen([](Box *box) { click(box->cButton(1)); });
        QCOMPARE(Box::askYesNo(&parent, "Sure?"), 0);
        whenOpen([](Box *box) { click(box->findChild<QWidget *>("CloseBtn")); });
        QCOMPARE(Box::askYesNo(&parent, "Sure?"), 0);
        // The box must be gone from its parent once the call returns, or each question would leave
        // another child behind.
        QVERIFY(parent.children().isEmpty());
    }

    void aDeletedParentGivesZero()
    {
        // The parent is deleted at three moments: while the box waits, during the button's signal,
        // and during accepted. The call must return 0 each time, even though OK was clicked in the
        // last two.
        auto *parent = new QWidget;
        whenOpen([&](Box *) { delete parent; });
        QCOMPARE(Box::warning(parent, "Gone"), 0);

        parent = new QWidget;
        whenOpen([&](Box *box) {
            connect(box, &Box::cSigButtonClick, this, [&] { delete parent; });
            box->cButton(0)->click();
        });
        QCOMPARE(Box::ask(parent, "Gone at OK"), 0);

        parent = new QWidget;
        whenOpen([&](Box *box) {
            connect(box, &Box::accepted, this, [&] { delete parent; });
            box->cButton(0)->click();
        });
        QCOMPARE(Box::ask(parent, "Gone when accepted"), 0);
        // Shortcuts must be enabled again although the boxes ended in this unusual way.
        QVERIFY(RUXCustom::enableActiveShortcut());
    }

    void centresIconAndTitleTogether()
    {
        Box box;
        box.cSetHintStyle(Box::HintWarning);
        fill(&box, "Careful");
        const int textWidth = labelAt(&box, 0)->fontMetrics().boundingRect("Careful").width() + 8;
        // Icon (32), gap (6) and title are centred as one group in 254 pixels. A title 60 wide
        // gives (254 - 32 - 60 - 6) / 2 = 78, so the icon starts at 78 and the title's area at 78
        // + 38 = 116, from where it takes the remaining 138.
        const int lead = (254 - 32 - textWidth - 6) / 2;
        QCOMPARE(iconOf(&box)->x(), lead);
        QCOMPARE(textAreas(&box)[0]->geometry(), QRect(lead + 38, 20, 254 - lead - 38, 44));

        fill(&box, "Careful", "Detail");
        QCOMPARE(textAreas(&box)[0]->y(), 0);
        QCOMPARE(textAreas(&box)[1]->geometry(), QRect(0, 52, 254, 36));

        whenOpen([](Box *big) {
            const QScrollArea *title = textAreas(big).first();
            // The box is closed before the comparisons because a failing QCOMPARE returns from the
            // action at once, which would leave the blocking call waiting. The title can still be
            // read, as the call cannot return before this action does.
            big->reject();
            QCOMPARE(title->parentWidget()->size(), QSize(308, 120));
            QCOMPARE(title->height(), 100);
        });
        Box::askYesNo(nullptr, "Sure?", {}, true);
    }

    void wrapsIntoFullLines_data()
    {
        // The rows cover letters of very different widths, characters of two code units that must
        // not be split, a text long enough to expose slow wrapping, and a long run of characters
        // that add no width.
        QTest::addColumn<QString>("text");
        QTest::newRow("narrow, then wide") << QString(150, 'i') + QString(60, 'W');
        QTest::newRow("surrogate pairs") << "i" + QString("𠀀𝒲i").repeated(60);
        QTest::newRow("endless word") << QString(100000, 'W');
        QTest::newRow("mostly without width") << QString(20000, QChar(0x200b)) + QString(500, 'W');
    }

    void wrapsIntoFullLines()
    {
        QFETCH(QString, text);
        Box box;
        fill(&box, text);
        const QFontMetrics metrics = labelAt(&box, 0)->fontMetrics();
        const auto fits = [&](const QString &line) {
            // The 8 pixels are the same allowance that centresIconAndTitleTogether adds to the
            // width of the text, and 254 is the full width of the content.
            return metrics.boundingRect(line).width() + 8 <= 254;
        };

        const QStringList lines = labelAt(&box, 0)->text().split("\r\n", Qt::SkipEmptyParts);
        // Wrapping may insert breaks but must not lose, add or reorder a character.
        QCOMPARE(lines.join(""), text);
        // Lines are 22 pixels apart and the last one is a pixel shorter: three lines make 3 * 22 -
        // 1 = 65.
        QCOMPARE(labelAt(&box, 0)->size(), QSize(254, 22 * lines.size() - 1));
        for (int index = 0; index + 1 < lines.size(); ++index) {
            const QString &next = lines[index + 1];
            QVERIFY(!next[0].isLowSurrogate());
            QVERIFY(fits(lines[index]));
            // A line is full when the next line's first character would no longer fit on it. That
            // character is two code units long if it starts with a high surrogate. The last line
            // has no successor and is left out of the loop.
            QVERIFY(!fits(lines[index] + next.left(next[0].isHighSurrogate() ? 2 : 1)));
        }
    }

    void paintsLinesAFixedDistanceApartInTheSkinsColors()
    {
        Box box;
        fill(&box, QString(60, 'H'), QString(90, 'H'));
        // The skin changes after the box was built and painted, so the ink found below has to come
        // from the new skin.
        SampleSkin::apply(SampleSkin::Dark);
        const QColor ink = RUXCustom::getDataBaseColor("RUXCustom_Message_Font").color();

        for (const auto &[index, distance, size] : {std::tuple(0, 22, 16), std::tuple(1, 18, 12)}) {
            QLabel *label = labelAt(&box, index);
            QCOMPARE(label->font().pixelSize(), size);
            const QImage image = snapshot(label);
            const QImage first = image.copy(0, 0, 254, distance);
            // Without this check two blank strips would also pass as equal.
            QVERIFY(inkBoundsOf(first, ink).height() > size / 2);
            // Both strips hold a full line of the same letter, so they match to the pixel when the
            // second line sits exactly `distance` below the first.
            QCOMPARE(image.copy(0, distance, 254, distance), first);
            QVERIFY(textAreas(&box)[index]->verticalScrollBar()->isVisible());
        }
    }

    void leavesALinkWhole()
    {
        const QString text = "See <a href='https://example.org/a/long/way/down/here'>the notes</a>";
        Box box;
        box.cSetOpenExternalLinks(true);
        fill(&box, "Updated", text);
        // Markup must reach the label without inserted breaks, since a break inside the tag would
        // damage the link.
        QCOMPARE(labelAt(&box, 1)->text(), text);
        QCOMPARE(labelAt(&box, 1)->size(), QSize(250, 40));
        QVERIFY(inkBoundsOf(snapshot(labelAt(&box, 1)), QPalette().link().color()).isValid());
    }

    void aSecondBuildReplacesTheFirst()
    {
        Box box;
        box.cSetHintStyle(Box::HintError);
        fill(&box, "First", "Detail");
        box.cSetHintStyle(Box::HintNone);
        fill(&box, {}, "Second");
        // Waits because the first build's areas may take a moment to disappear.
        QTRY_COMPARE(textAreas(&box).size(), 1);
        QCOMPARE(contentsOf(&box), QStringList("Second"));
        // With an empty title the window takes its title from the content.
        QCOMPARE(box.windowTitle(), "Second");

        // Builds without any skin data, first from a text that is nothing but a line break, then
        // from no text at all. Neither may leave a text area behind.
        TestSkin::use({});
        fill(&box, "\r\n");
        fill(&box, {});
        QTRY_VERIFY(box.findChildren<QScrollArea *>("MessageBoxScrollText").isEmpty());
    }
};

ZINTRA_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
