/*
 * A skinned line edit with an optional search button at the end of its row. The constructor
 * creates the button in either case; searchEnabled decides whether it is shown and whether the
 * style sheet keeps room for it, and its click is passed on as cSigSearchClicked(). Focus and
 * mouse presses work together through clickedOnce: unless this is turned off, the first click
 * after the focus arrives selects the whole text, and later ones place the cursor.
 */
#include <Zintra/RUXCustomLineEdit.h>

#include "core/Layouts.h"
#include "core/SelectorNames.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomEvents.h>
#include <Zintra/RUXCustomPushButton.h>

#include <QHelpEvent>
#include <QPointer>

namespace {

constexpr int kSearchButtonRoom = 41;
constexpr int kSearchButtonMargin = 1;

QString lineEditStyleSheet(bool searchEnabled)
{
    // The sheet is a template: the mark becomes 41 with the button and 0 without, so every new
    // sheet must go through here, or the mark stays in it.
    QString sheet = RUXCustom::styleSheet(RUXCustom::CustomLineEdit);
    return sheet.replace(QLatin1String("*PaddingLeft*"),
                         QString::number(searchEnabled ? kSearchButtonRoom : 0));
}

RUXCustomPushButton *addSearchButton(RUXCustomLineEdit *owner)
{
    auto *button = new RUXCustomPushButton(owner);
    button->cSetStyleSelector(owner->cStyleSelector());
    button->cSetParentClassName(QLatin1String(RUXCustomLineEdit::staticMetaObject.className()));
    button->setCursor(Qt::ArrowCursor);
    QObject::connect(button, &QAbstractButton::clicked, owner,
                     &RUXCustomLineEdit::cSigSearchClicked);

    QHBoxLayout *row = tightRow(owner);
    // The stretch takes the free width and pushes the button to the end of the row.
    row->addStretch();
    row->addWidget(button);
    row->addSpacing(kSearchButtonMargin);
    return button;
}

} // namespace

class RUXCustomLineEditPrivate
{
public:
    bool isOnSearchButton(QPoint position) const
    {
        // A hidden button keeps its geometry, so searchEnabled is tested too.
        return searchEnabled && searchButton && searchButton->geometry().contains(position);
    }

    /// The click that selects all has happened since the focus came.
    bool clickedOnce = false;
    bool searchEnabled = false;
    bool selectAllOnClick = true;
    // Becomes null if the button is deleted; getSearchButton() hands it out, so its users here
    // test it first.
    QPointer<RUXCustomPushButton> searchButton;
};

RUXCustomLineEdit::RUXCustomLineEdit(QWidget *parent, StyleSelector selector)
    : RUXCustomLineEdit(QString(), parent, selector)
{
}

RUXCustomLineEdit::RUXCustomLineEdit(const QString &text, QWidget *parent, StyleSelector selector)
    : QLineEdit(text, parent)
    , RUXCustomQssHelper(this)
    , d(std::make_unique<RUXCustomLineEditPrivate>())
{
    // Has to come before addSearchButton(), which copies the selector to the button.
    RUXCustomQssHelper::cSetStyleSelector(Selector::nameOf(
        selector, {Selector::kDefault, Selector::kDarkBlack, Selector::kGrayWhite}));
    d->searchButton = addSearchButton(this);
    setStyleSheet(lineEditStyleSheet(d->searchEnabled));
    setContextMenuPolicy(Qt::NoContextMenu);
}

RUXCustomLineEdit::~RUXCustomLineEdit() = default;

void RUXCustomLineEdit::cSetEnableSearchButton(bool enable)
{
    d->searchEnabled = enable;
    setStyleSheet(lineEditStyleSheet(enable));
}

void RUXCustomLineEdit::cSetSearchBackImg(const QString &path, RUXCustom::ItemStatus status)
{
    if (d->searchButton)
        d->searchButton->cSetBackgroundImage(path, status);
}

RUXCustomPushButton *RUXCustomLineEdit::getSearchButton() const
{
    return d->searchButton;
}

void RUXCustomLineEdit::cSetEnableIntoSelected(bool enable)
{
    d->selectAllOnClick = enable;
}

void RUXCustomLineEdit::setVisible(bool visible)
{
    // Showing a widget also shows its children unless they were hidden explicitly, so a disabled
    // button is hidden before the base call.
    if (visible && d->searchButton)
        d->searchButton->setVisible(d->searchEnabled);
    QLineEdit::setVisible(visible);
}

bool RUXCustomLineEdit::event(QEvent *event)
{
    // The line edit's tool tip is about its text, not about the button.
    if (event->type() == QEvent::ToolTip
        && d->isOnSearchButton(static_cast<QHelpEvent *>(event)->pos())) {
        return true;
    }
    return QLineEdit::event(event);
}

void RUXCustomLineEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QLineEdit::changeEvent(event);
}

void RUXCustomLineEdit::customEvent(QEvent *event)
{
    if (event->type() == RUXChangeSkinEvent::EventType)
        setStyleSheet(lineEditStyleSheet(d->searchEnabled));
}

void RUXCustomLineEdit::focusInEvent(QFocusEvent *event)
{
    // On a click Qt delivers the focus before the press, so mousePressEvent() finds the flag
    // already cleared.
    d->clickedOnce = false;
    QLineEdit::focusInEvent(event);
}

void RUXCustomLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        // An ignored key goes on to the parent; a read-only edit therefore handles no keys itself,
        // hot keys and copying included.
        event->ignore();
        return;
    }
    cRespondHotKey(event);
    QLineEdit::keyPressEvent(event);
}

void RUXCustomLineEdit::mousePressEvent(QMouseEvent *event)
{
    const QPointer<RUXCustomLineEdit> alive(this);
    QLineEdit::mousePressEvent(event); // emits cursorPositionChanged()
    // A selection left by the press, as with Shift held, is kept and does not use up the first
    // click.
    if (!alive || hasSelectedText() || d->clickedOnce || !d->selectAllOnClick)
        return;
    d->clickedOnce = true;
    selectAll();
}
