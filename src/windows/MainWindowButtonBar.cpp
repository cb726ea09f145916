// The row of buttons at the bottom of a main window.

#include "core/ColorKeys.h"
#include "core/Layouts.h"
#include "core/SelectorNames.h"
#include "windows/MainWindowPrivate.h"
#include "windows/WindowGeometry.h"

namespace {

const QString kButtonBarTopMargin = QStringLiteral("ButtonBarTopMargin");
const QString kButtonBarBottomMargin = QStringLiteral("ButtonBarBottomMargin");
const QString kButtonBarSplitLine = QStringLiteral("ButtonBarSplitLine");
const QString kButtonBarBackgroundColor = QStringLiteral("ButtonBarBackgroundColor");
const QString kButtonMinWidth = QStringLiteral("ButtonMinWidth");
const QString kButtonMinHieght = QStringLiteral("ButtonMinHieght");
const QString kButtonMainSelector = QStringLiteral("ButtonMainSelector");
const QString kButtonSubSelector = QStringLiteral("ButtonSubSelector");

constexpr QSize kSmallestButton(74, 24);
constexpr int kButtonGap = 10;

} // namespace

void RUXCustomMainWindowPrivate::createButtonBar()
{
    separator = new RUXCustomLineWidget(owner);
    separator->cSetLineType(RUXCustomLineWidget::HorizontalLine);
    separator->setFixedHeight(1);
    separator->cSetBackgroundColor(ColorKey::kBarLineBackground);

    buttonBar = new RUXCustomWidget(owner);
    barLayout = tightRow(buttonBar);

    okButton = createBarButton();
    cancelButton = createBarButton();
    translateButtons();
    styleAsMain(okButton);
    styleAsSub(cancelButton);
}

RUXCustomPushButton *RUXCustomMainWindowPrivate::createBarButton() const
{
    auto *button = new RUXCustomPushButton(owner);
    button->hide();
    QObject::connect(button, &QAbstractButton::clicked, owner,
                     &RUXCustomMainWindow::cOnButtonClicked);
    return button;
}

void RUXCustomMainWindowPrivate::setBarButtonText(RUXCustomPushButton *button,
                                                  const QString &text) const
{
    button->setText(text);
    button->setFixedSize(boundedToScreen(button->sizeHint(), owner)
                             .expandedTo({number(kButtonMinWidth), number(kButtonMinHieght)})
                             .expandedTo(kSmallestButton));
}

void RUXCustomMainWindowPrivate::translateButtons() const
{
    setBarButtonText(okButton, RUXCustomMainWindow::tr("OK"));
    setBarButtonText(cancelButton, RUXCustomMainWindow::tr("Cancel"));
}

void RUXCustomMainWindowPrivate::styleAsMain(RUXCustomPushButton *button) const
{
    const QString selector = owner->cAttributeValue(kButtonMainSelector);
    button->cSetStyleSelector(selector.isEmpty() ? Selector::kGrayWhite : selector);
}

void RUXCustomMainWindowPrivate::styleAsSub(RUXCustomPushButton *button) const
{
    const QString selector = owner->cAttributeValue(kButtonSubSelector);
    button->cSetStyleSelector(selector.isEmpty() ? Selector::kGrayWhite : selector);
    if (!selector.isEmpty())
        return;

    // These colours are Cancel's alone, whichever button is being styled.
    cancelButton->cSetBackgroundColor(ColorKey::kCancelBtnBackground, RUXCustom::Normal);
    cancelButton->cSetBackgroundColor(ColorKey::kCancelBtnBackgroundHover, RUXCustom::Hover);
    cancelButton->cSetBackgroundColor(ColorKey::kCancelBtnBackgroundPressed, RUXCustom::Pressed);
    cancelButton->cSetBackgroundColor(ColorKey::kCancelBtnBackgroundDis, RUXCustom::Disabled);
}

QList<QPointer<RUXCustomPushButton>> RUXCustomMainWindowPrivate::shownCustomButtons() const
{
    if (!buttons.testFlag(RUXCustomMainWindow::ButtonCustom))
        return {};
    return customButtons;
}

QList<RUXCustomPushButton *> RUXCustomMainWindowPrivate::shownStandardButtons() const
{
    QList<RUXCustomPushButton *> shown;
    if (buttons.testFlag(RUXCustomMainWindow::ButtonOK))
        shown.append(okButton);
    if (buttons.testFlag(RUXCustomMainWindow::ButtonCancel))
        shown.append(cancelButton);
    return shown;
}

void RUXCustomMainWindowPrivate::rebuildButtonBar() const
{
    separator->setVisible(barEnabled && number(kButtonBarSplitLine) != 0);
    buttonBar->setVisible(barEnabled);
    if (!barEnabled)
        return;

    buttonBar->cSetBackgroundColor(owner->cAttributeValue(kButtonBarBackgroundColor));
    buttonBar->update();

    clearLayout(barLayout);
    barLayout->setContentsMargins(0, number(kButtonBarTopMargin), 0,
                                  number(kButtonBarBottomMargin));
    barLayout->addSpacing(kButtonGap);
    if (buttonAlignment != Qt::AlignLeft)
        barLayout->addStretch(1);
    addBarButtons();
    if (buttonAlignment == Qt::AlignLeft || buttonAlignment == Qt::AlignCenter)
        barLayout->addStretch(1);
}

void RUXCustomMainWindowPrivate::addBarButtons() const
{
    const auto add = [this](RUXCustomPushButton *button) {
        barLayout->addWidget(button);
        barLayout->addSpacing(kButtonGap);
        button->show();
    };

    int index = 0;
    for (const QPointer<RUXCustomPushButton> &button : shownCustomButtons()) {
        const bool isMain = index++ == mainButton;
        if (!button)
            continue;
        if (isMain)
            styleAsMain(button);
        else
            styleAsSub(button);
        button->update();
        add(button);
    }
    for (RUXCustomPushButton *button : shownStandardButtons()) {
        button->cSetUserData(index++);
        add(button);
    }
}

void RUXCustomMainWindow::cSetButtons(Buttons buttons)
{
    d->dirty = true;
    d->barEnabled = true;
    d->buttons = buttons;
    d->okButton->hide();
    d->cancelButton->hide();
    for (const QPointer<RUXCustomPushButton> &button : qAsConst(d->customButtons)) {
        if (button)
            button->hide();
    }
}

void RUXCustomMainWindow::cSetEnableButtonBar(bool on)
{
    d->dirty = true;
    d->barEnabled = on;
    if (on && !d->buttons)
        cSetButtons(ButtonOK | ButtonCancel);
}

void RUXCustomMainWindow::cSetButtonsAlign(Qt::AlignmentFlag align)
{
    d->buttonAlignment = align;
}

void RUXCustomMainWindow::cSetMainButton(int index)
{
    d->dirty = true;
    d->mainButton = index;
}

void RUXCustomMainWindow::cAddCustomButtons(const QStringList &texts)
{
    d->dirty = true;
    d->barEnabled = true;
    d->buttons |= ButtonCustom;

    for (const QPointer<RUXCustomPushButton> &button : std::exchange(d->customButtons, {})) {
        if (button) {
            button->hide();
            button->deleteLater(); // its click may be what led here
        }
    }
    for (const QString &text : texts) {
        RUXCustomPushButton *button = d->createBarButton();
        button->cSetUserData(d->customButtons.size());
        d->setBarButtonText(button, text);
        d->customButtons.append(button);
    }
}

void RUXCustomMainWindow::cResetCustomButtonNames(const QStringList &names)
{
    if (!d->barEnabled)
        return;

    if (!d->buttons.testFlag(ButtonCustom)) {
        const QList<RUXCustomPushButton *> buttons = d->shownStandardButtons();
        for (int i = 0; i < std::min(names.size(), buttons.size()); ++i)
            buttons[i]->setText(names[i]);
    } else if (names.size() <= d->customButtons.size()) {
        for (int i = 0; i < names.size(); ++i) {
            if (RUXCustomPushButton *button = d->customButtons.at(i))
                d->setBarButtonText(button, names[i]);
        }
    }
}

RUXCustomPushButton *RUXCustomMainWindow::cButton(int index) const
{
    if (RUXCustomPushButton *button = d->shownCustomButtons().value(index))
        return button;
    for (RUXCustomPushButton *button : d->shownStandardButtons()) {
        if (button->cUserData().toInt() == index)
            return button;
    }
    return nullptr;
}

int RUXCustomMainWindow::cButtonCount() const
{
    return d->shownCustomButtons().size() + d->shownStandardButtons().size();
}

void RUXCustomMainWindow::cOnButtonClicked()
{
    const QPointer<RUXCustomPushButton> button = qobject_cast<RUXCustomPushButton *>(sender());
    if (!button)
        return;

    const QPointer<RUXCustomMainWindow> alive(this);
    emit cSigButtonClick(button->cUserData().toInt());

    // Not by its index: the receiver may have replaced the custom buttons, which renumbers them.
    if (!alive || !d->shownStandardButtons().contains(button))
        return;
    if (button == d->cancelButton)
        cOnCancelCliked();
    else
        cOnOKClicked();
}

void RUXCustomMainWindow::cOnOKClicked()
{
    accept();
}

void RUXCustomMainWindow::cOnCancelCliked()
{
    reject();
}
