#include <Zintra/RUXCustomSwitchButton.h>

#include "core/Layouts.h"

#include <Zintra/RUXCustomPushButton.h>

#include <algorithm>
#include <utility>

namespace {

const QString kChecked = QStringLiteral("Checked");
const QString kUnChecked = QStringLiteral("UnChecked");

} // namespace

class RUXCustomSwitchButtonPrivate : public QObject
{
public:
    explicit RUXCustomSwitchButtonPrivate(RUXCustomSwitchButton *switchButton)
        : owner(switchButton)
        , row(tightRow(switchButton))
    {
    }

    void setButtonNames(const QStringList &names);
    void setCheckIndex(int index);

    RUXCustomSwitchButton *const owner;
    QHBoxLayout *const row;
    QList<RUXCustomPushButton *> segments;
    int checkedIndex = 0;

private:
    void addSegment(const QString &name);
    void removeSegments();
    void markChosenSegment();
    void updateCornerRadii();
    void onButtonClicked();
};

void RUXCustomSwitchButtonPrivate::setButtonNames(const QStringList &names)
{
    removeSegments();
    for (const QString &name : names)
        addSegment(name);
    markChosenSegment();
}

void RUXCustomSwitchButtonPrivate::setCheckIndex(int index)
{
    if (index == checkedIndex)
        return;
    checkedIndex = index;
    markChosenSegment();
}

void RUXCustomSwitchButtonPrivate::addSegment(const QString &name)
{
    auto *segment = new RUXCustomPushButton(name, owner);
    segment->cSetParentClassName(QLatin1String(owner->metaObject()->className()));
    segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    segment->cSetUserData(segments.size());
    connect(segment, &QAbstractButton::clicked, this,
            &RUXCustomSwitchButtonPrivate::onButtonClicked);
    row->addWidget(segment);
    segments.append(segment);
}

void RUXCustomSwitchButtonPrivate::removeSegments()
{
    clearLayout(row);
    for (RUXCustomPushButton *segment : std::exchange(segments, {})) {
        // A receiver of checkedChanged() may set new names while this segment is still sending.
        if (segment == sender()) {
            segment->disconnect(this);
            segment->hide();
            segment->deleteLater();
        } else {
            delete segment;
        }
    }
}

void RUXCustomSwitchButtonPrivate::markChosenSegment()
{
    const QString prefix = owner->cStyleSelector() + QLatin1Char(':');
    for (int i = 0; i < segments.size(); ++i) {
        segments[i]->cSetStyleSelector(prefix + (i == checkedIndex ? kChecked : kUnChecked));
        segments[i]->update();
    }
    updateCornerRadii();
}

void RUXCustomSwitchButtonPrivate::updateCornerRadii()
{
    if (segments.size() < 2)
        return;
    segments.first()->cSetBorderRadius(0, RUXCustom::RightBottom);
    segments.first()->cSetBorderRadius(0, RUXCustom::RightTop);
    segments.last()->cSetBorderRadius(0, RUXCustom::LeftBottom);
    segments.last()->cSetBorderRadius(0, RUXCustom::LeftTop);
    for (int i = 1; i < segments.size() - 1; ++i)
        segments[i]->cSetBorderRadius(0, RUXCustom::AllCorner);
}

void RUXCustomSwitchButtonPrivate::onButtonClicked()
{
    const int index = static_cast<RUXCustomPushButton *>(sender())->cUserData().toInt();
    setCheckIndex(index);
    emit owner->checkedChanged(index);
}

RUXCustomSwitchButton::RUXCustomSwitchButton(QWidget *parent)
    : RUXCustomWidget(parent)
    , d(std::make_unique<RUXCustomSwitchButtonPrivate>(this))
{
    cSetClassName(QLatin1String(staticMetaObject.className()));
}

RUXCustomSwitchButton::~RUXCustomSwitchButton() = default;

void RUXCustomSwitchButton::cSetButtonNames(const QStringList &names)
{
    d->setButtonNames(names);
}

void RUXCustomSwitchButton::cRenameButtons(const QStringList &names)
{
    const int count = std::min(d->segments.size(), names.size());
    for (int i = 0; i < count; ++i)
        d->segments[i]->setText(names[i]);
}

void RUXCustomSwitchButton::cSetCheckIndex(int index)
{
    d->setCheckIndex(index);
}

int RUXCustomSwitchButton::cCheckedIndex() const
{
    return d->checkedIndex;
}

QSize RUXCustomSwitchButton::sizeHint() const
{
    QSize largest(0, 0);
    for (const RUXCustomPushButton *segment : qAsConst(d->segments))
        largest = largest.expandedTo(segment->sizeHint());
    return {largest.width() * d->segments.size(), largest.height()};
}
