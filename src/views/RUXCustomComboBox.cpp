// The combo box's construction and its closed face.

#include <Zintra/RUXCustomComboBox.h>

#include "core/SelectorNames.h"
#include "views/ComboBoxListView.h"
#include "views/ComboBoxPrivate.h"

#include <QStylePainter>
#include <QWheelEvent>

namespace {

/// Makes up for the indent of the text.
constexpr int kExtraWidth = 7;

QString selectorName(RUXCustomComboBox::StyleSelector selector)
{
    return Selector::nameOf(selector,
                            {Selector::kDefault, Selector::kDarkBlack, Selector::kGrayWhite});
}

} // namespace

RUXCustomComboBox::RUXCustomComboBox(QWidget *parent, StyleSelector selector, bool multiCheck)
    : QComboBox(parent)
    , RUXCustomObject(this)
    , d(std::make_unique<RUXCustomComboBoxPrivate>(multiCheck))
{
    setAttribute(Qt::WA_Hover); // not every Qt style asks for it
    cSetClassName(QLatin1String(staticMetaObject.className()));
    RUXCustomObject::cSetStyleSelector(selectorName(selector));
    cResetAllValue();

    auto *list = new CComboBoxListView(this);
    setModel(list->model());
    connect(list, &QListWidget::itemClicked, this, &RUXCustomComboBox::onListItemClicked);
    setView(list);

    viewParent()->installEventFilter(this);
    viewParent()->setStyleSheet(
        QStringLiteral("QFrame{outline: 0px;border : 0px; background:transparent;padding:0px;}"));
}

RUXCustomComboBox::~RUXCustomComboBox() = default;

void RUXCustomComboBox::cSetComboBoxStyleSelector(StyleSelector selector)
{
    cSetStyleSelector(selectorName(selector));
    if (d->multiCheck)
        cSetMultiCheckItems(d->multiCheckItems);
}

void RUXCustomComboBox::cSetCustomDisplayText(const QString &text)
{
    d->customDisplayText = text;
    update();
}

void RUXCustomComboBox::initComboBoxOption(QStyleOptionComboBox *option) const
{
    if (!option)
        return;
    initStyleOption(option);
    if (d->arrowDown) {
        option->activeSubControls = QStyle::SC_ComboBoxArrow;
        option->state |= QStyle::State_Sunken;
    }
    if (!d->customDisplayText.isEmpty())
        option->currentText = d->customDisplayText;
    else if (d->multiCheck)
        option->currentText = d->checkedTexts();
}

QSize RUXCustomComboBox::sizeHint() const
{
    return QComboBox::sizeHint() + QSize(kExtraWidth, 0);
}

void RUXCustomComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        cLanguageChange();
    QComboBox::changeEvent(event);
}

void RUXCustomComboBox::customEvent(QEvent *event)
{
    cCustomEvent(event);
}

void RUXCustomComboBox::keyPressEvent(QKeyEvent *event)
{
    cRespondHotKey(event);
    QComboBox::keyPressEvent(event);
}

void RUXCustomComboBox::paintEvent(QPaintEvent *event)
{
    if (!styleSheet().isEmpty()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStyleOptionComboBox option;
    initComboBoxOption(&option);
    QStylePainter painter(this);
    cDrawWidget(RUXCustom::ComboBoxWidget, &painter, rect(), &option);
}

void RUXCustomComboBox::wheelEvent(QWheelEvent *event)
{
    event->accept(); // so that it does not scroll the parent either
}
