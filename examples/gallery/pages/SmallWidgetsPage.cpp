/*
 * Fills one gallery page with small widgets: switches, dots, a spinner, a hint, a shadow panel and
 * a dock. fillSmallWidgetsPage calls one helper per widget family, and each puts its samples on a
 * card of its own. Where a sample takes colours from code, followSkin ties it to the page's
 * skinChanged signal, and skinColor looks the colours up afresh on each run.
 */
#include "Pages.h"

#include <Zintra/Zintra.h>

#include <QBoxLayout>
#include <QPainter>

namespace {

// The colour is that of the moment of the call and does not change later. Code that must follow
// the skin therefore calls this inside the function it gives to followSkin.
QColor skinColor(const char *name)
{
    return RUXCustom::getDataBaseColor(name).color();
}

/// Keeps `widget` in what `restyle` makes of the skin, now and after each skin change.
void followSkin(Page *page, QWidget *widget, const std::function<void()> &restyle)
{
    // The signal tells only of later changes, so the first run happens here.
    restyle();
    // With `widget` as the context object, Qt drops the connection when the widget is destroyed.
    // This is why `restyle` may hold a plain pointer to it.
    QObject::connect(page, &Page::skinChanged, widget, restyle);
}

void addSwitches(Page *page)
{
    auto *period = new RUXCustomSwitchButton;
    period->cSetButtonNames({Page::tr("Day"), Page::tr("Week"), Page::tr("Month")});
    period->cSetCheckIndex(1);
    period->setFixedSize(216, 32);
    page->watch(period, &RUXCustomSwitchButton::checkedChanged);

    auto *disabled = new RUXCustomSwitchButton;
    disabled->cSetButtonNames({Page::tr("List"), Page::tr("Grid")});
    disabled->setFixedSize(128, 32);
    disabled->setEnabled(false);
    page->addCard("RUXCustomSwitchButton")->addRow({period, disabled});
}

void addTabCombos(Page *page)
{
    auto *quality = new RUXCustomTabCombo;
    // Each entry pairs a number with its text; the 300 set below is the number of "Standard".
    quality->cSetTabComboInfo(
        {{150, Page::tr("Draft")}, {300, Page::tr("Standard")}, {600, Page::tr("Photo")}});
    quality->cSetCurrentValue(300);
    quality->setFixedWidth(176);
    page->watch(quality, &RUXCustomTabCombo::sigValueChanged);

    auto *single = new RUXCustomTabCombo;
    single->cSetTabComboInfo({{1, Page::tr("Tray 1")}});
    single->setFixedWidth(176);
    page->addCard("RUXCustomTabCombo")->addRow({quality, single});
}

void addDots(Page *page)
{
    auto *dots = new RUXCustomDotSelector;
    dots->cSetDotNumber(5);
    dots->cSetCurrentDot(1);
    dots->setFixedSize(216, 32);
    page->addCard("RUXCustomDotSelector")->addRow({dots});
}

/// The frames of a turning arc, side by side. A host would more often load such a strip.
QPixmap spinnerStrip(int frames, int side, qreal pixelRatio)
{
    // QPainter counts angles in sixteenths of a degree, so a full turn is 5760.
    constexpr int kFullTurn = 360 * 16;
    // The pixmap is sized in device pixels, and setting the ratio lets the painter below work in
    // logical ones. With 24 frames of side 32 and a ratio of 2 it has 1536 by 64 pixels but is
    // painted as 768 by 32.
    QPixmap strip(QSize(frames * side, side) * pixelRatio);
    strip.setDevicePixelRatio(pixelRatio);
    // A new pixmap has undefined content, which would show around the arcs.
    strip.fill(Qt::transparent);

    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < frames; ++i) {
        // The inset leaves room for the pen, which reaches 1.5 pixels beyond the circle, so no
        // frame paints into its neighbour. Frame 2 starts at x = 64 and its circle spans 68 to 92.
        const QRect circle = QRect(i * side, 0, side, side).adjusted(4, 4, -4, -4);
        painter.setPen(QPen(skinColor("accentSoft"), 3));
        painter.drawEllipse(circle);
        painter.setPen(QPen(skinColor("accent"), 3, Qt::SolidLine, Qt::RoundCap));
        // Qt's positive angles run anticlockwise; the minus makes the arc turn clockwise from
        // frame to frame. With 24 frames a step is 240 units, or 15 degrees, so frame 6 starts at
        // -1440, a quarter turn on.
        painter.drawArc(circle, -i * kFullTurn / frames, kFullTurn / 4);
    }
    return strip;
}

void addAnimation(Page *page)
{
    constexpr int kFrames = 24;
    constexpr int kSide = 32;

    // setAnimation() moves the widget to its parent's corner, so it gets a parent of its own.
    auto *holder = new QWidget;
    // The holder has no layout and so gets no size from its child.
    holder->setFixedSize(kSide, kSide);
    auto *spinner = new RUXCustomDynamicWidget(holder);
    // The colours are painted into the strip, so a new skin needs a new strip.
    followSkin(page, spinner, [spinner] {
        spinner->setAnimation(spinnerStrip(kFrames, kSide, spinner->devicePixelRatioF()), kFrames,
                              40);
    });
    page->watch(spinner, &RUXCustomDynamicWidget::clockwiseFinished);

    RUXCustomPushButton *play = makeButton(Page::tr("Play"));
    QObject::connect(play, &QAbstractButton::clicked, spinner,
                     &RUXCustomDynamicWidget::startClockwise);
    auto *loop = new RUXCustomCheckBox(Page::tr("Loop"));
    QObject::connect(loop, &QAbstractButton::toggled, spinner, &RUXCustomDynamicWidget::setLoop);
    page->addCard("RUXCustomDynamicWidget")->addRow({holder, play, loop});
}

void addHint(Page *page)
{
    auto *hint = new RUXCustomAdaptiveStringWidget(
        nullptr, Page::tr("New messages will show here."),
        RUXCustomAdaptiveStringWidget::HintFigure, Page::tr("Nothing to read"), {376, 104});
    followSkin(page, hint, [hint] {
        // The rule goes by object name, and name() writes the colour as #rrggbb, without its
        // alpha.
        hint->setStyleSheet("#RUXCustomAdaptiveStringWidget { background-color: "
                            + skinColor("RUXCustom_Adaptive_Background").name() + "; }");
    });
    page->addCard("RUXCustomAdaptiveStringWidget")->addRow({hint});
}

void addShadow(Page *page)
{
    auto *panel = new RUXCustomShadowWidget;
    panel->cSetShadowOffset(0, 2);
    // The content goes into this inner widget, not into the panel itself.
    RUXCustomWidget *inner = panel->cShadowWidget();
    inner->cSetStyleSelector("Card");
    (new QHBoxLayout(inner))
        ->addWidget(makeLabel(Page::tr("Your changes were saved")), 0, Qt::AlignCenter);
    panel->setFixedHeight(104);
    page->addCard("RUXCustomShadowWidget")->addFilling(panel);
}

/// A dock title bar as high as the sample skin's controls.
class TallTitleBar : public RUXCustomDockTitleBar
{
public:
    QSize minimumSizeHint() const override { return {200, 32}; }
};

void addDock(Page *page)
{
    auto *content = new RUXCustomWidget;
    auto *layers = new QHBoxLayout(content);
    for (const QString &name : {Page::tr("Roads"), Page::tr("Buildings"), Page::tr("Labels")})
        layers->addWidget(new RUXCustomCheckBox(name));

    auto *titleBar = new TallTitleBar;
    titleBar->SetTitle(Page::tr("Layers"));
    // The flag that the signal carries shows or hides the content; the title bar stays.
    QObject::connect(titleBar, &RUXCustomDockTitleBar::SigExpandBtn, content, &QWidget::setVisible);
    page->watch(titleBar, &RUXCustomDockTitleBar::SigExpandBtn);

    auto *dock = new RUXCustomDockWidget;
    // Closable alone: the user can neither move nor float the dock.
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    dock->setTitleBarWidget(titleBar);
    dock->setWidget(content);
    dock->setFixedSize(376, 80);
    followSkin(page, dock, [dock] {
        dock->setStyleSheet("RUXCustomDockWidget { background-color: "
                            + skinColor("RUXCustom_DockWidget_Background").name() + "; }");
    });

    RUXCustomPushButton *reopen = makeButton(Page::tr("Show the dock"));
    // Closing a dock widget only hides it, so the same dock can be shown again.
    QObject::connect(reopen, &QAbstractButton::clicked, dock, &QWidget::show);
    page->addCard("RUXCustomDockWidget, RUXCustomDockTitleBar", Card::Full)->addRow({dock, reopen});
}

} // namespace

void fillSmallWidgetsPage(Page *page)
{
    addSwitches(page);
    addTabCombos(page);
    addDots(page);
    addAnimation(page);
    addHint(page);
    addShadow(page);
    addDock(page);
}
