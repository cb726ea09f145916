/*
 * Checks the size, placement, colours and icon of a panel that shows a title, a text and a hint
 * icon. The helpers find the panel's labels by their text and measure them after a snapshot has
 * laid the panel out. Expected sizes are derived from the labels' own hints, so they do not depend
 * on the font's measurements.
 */
#include "support/TestSupport.h"

#include <SampleSkin.h>
#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomAdaptiveStringWidget.h>

#include <QLabel>

using Panel = RUXCustomAdaptiveStringWidget;

namespace {

/// The label that shows `text`; the icon has none.
QLabel *labelOf(const Panel &panel, const QString &text = QString())
{
    // With the default empty text this finds the icon. Null means that no label matches.
    for (QLabel *label : panel.findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

QRect placeOf(Panel &panel, const QString &text = QString())
{
    snapshot(&panel); // lays it out
    const QLabel *label = labelOf(panel, text);
    // The label must exist, since it is used unchecked.
    return {label->mapTo(&panel, QPoint()), label->size()};
}

} // namespace

class AdaptiveStringWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SampleSkin::apply(SampleSkin::Light); // for the icons
        // One colour each for background, title and text, so that a snapshot shows which of them
        // was painted where.
        TestSkin::use("", {{"RUXCustom_Adaptive_Background", "#00ff00"},
                           {"RUXCustom_Font_Black", "#ff0000"},
                           {"RUXCustom_Font_MidBlack", "#0000ff"}});
    }

    void centresItsContentInTheGivenSize()
    {
        QWidget parent;
        Panel panel(&parent, "Text", Panel::HintNone, "Title", {300, 200});
        QCOMPARE(panel.size(), QSize(300, 200));

        const QRect title = placeOf(panel, "Title");
        const QRect text = placeOf(panel, "Text");
        QCOMPARE(text.size(), labelOf(panel, "Text")->sizeHint());
        QCOMPARE(text.left(), title.left());
        // bottom() is the last row inside, so 1 is taken off: a title ending at 99 and a text
        // starting at 108 are 8 apart. The tolerance allows for rounding.
        QVERIFY(qAbs(text.top() - title.bottom() - 1 - 8) <= 1);
        QVERIFY(((title | text).center() - panel.rect().center()).manhattanLength() <= 2);

        QCOMPARE(labelOf(panel, "Title")->font().pixelSize(), 19);
        QVERIFY(labelOf(panel, "Title")->font().bold());
        QCOMPARE(labelOf(panel, "Text")->font().pixelSize(), 16);
        const QImage image = snapshot(&parent);
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::green));
        QVERIFY(title.contains(inkBoundsOf(image, Qt::red)));
        QVERIFY(text.contains(inkBoundsOf(image, Qt::blue)));
    }

    void wrapsItsTextAndGrows()
    {
        const QString words = QString("many words ").repeated(20);
        Panel panel(nullptr, words, Panel::HintWarning, "Title", {150, 40});
        const QRect icon = placeOf(panel);
        const QRect text = placeOf(panel, words);
        // The given width applies to the text alone. The given height of 40 is only a lower bound,
        // and the wrapped text exceeds it.
        QCOMPARE(text.size(), QSize(150, labelOf(panel, words)->heightForWidth(150)));
        // Across: icon, a gap of 20 and the text's 150. Down: title, a gap of 10 and the text.
        QCOMPARE(panel.size(), QSize(icon.width() + 20 + 150,
                                     placeOf(panel, "Title").height() + 10 + text.height()));
        QVERIFY(text.left() > icon.right() + 15);
        QVERIFY(panel.rect().contains(text));
    }

    void fitsItsContentWithoutAGivenSize()
    {
        // A default QSize is -1 by -1, thus invalid; it and 0 by 0 must both mean that no size was
        // given.
        for (const QSize size : {QSize(), QSize(0, 0)}) {
            const Panel panel(nullptr, "A few words", Panel::HintNone, {}, size);
            QCOMPARE(panel.size(), QSize(panel.findChild<QLabel *>()->sizeHint()));
            QCOMPARE(Panel(nullptr, {}, Panel::HintNone, {}, size).size(), QSize(0, 0));
        }
    }

    void showsTheIconOfItsStyle()
    {
        // The index is the style's value. An empty name expects no icon, as for 0 and for 6 at the
        // end of the list.
        const QStringList files{"", "information", "warning", "error", "Ask", "figure", ""};
        for (int style = 0; style < files.size(); ++style) {
            const Panel panel(nullptr, "Text", Panel::HintIconStyle(style));
            const QLabel *icon = labelOf(panel);
            QCOMPARE(icon != nullptr, !files[style].isEmpty());
            if (icon) {
                QCOMPARE(icon->pixmap(Qt::ReturnByValue),
                         QPixmap(":/Zintra/Hint/" + files[style] + ".png"));
                // One line of text is lower than the icon, so the icon sets the height.
                QCOMPARE(panel.height(), icon->sizeHint().height());
            }
        }
    }

    void keepsTheHostsImage()
    {
        const QString image = TestSkin::image({20, 20}, Qt::magenta);
        Panel panel(nullptr, "Text", Panel::HintError);
        panel.setPixmapFile(image);
        // Neither the mouse entering the icon nor a skin change may bring the style's own image
        // back.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(labelOf(panel), &enter);
        RUXCustom::changeSkin();
        QCOMPARE(boundsOf(snapshot(&panel), Qt::magenta).size(), QSize(20, 20));

        // Without an icon style there is no icon to show the image, so no magenta may appear.
        Panel plain(nullptr, "Text");
        plain.setPixmapFile(image);
        QVERIFY(boundsOf(snapshot(&plain), Qt::magenta).isNull());
    }
};

ZINTRA_TEST_MAIN(AdaptiveStringWidgetTest)
#include "AdaptiveStringWidgetTest.moc"
