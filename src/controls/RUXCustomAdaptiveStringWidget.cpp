#include <Zintra/RUXCustomAdaptiveStringWidget.h>

#include "core/ColorKeys.h"
#include "core/Fonts.h"
#include "core/Layouts.h"
#include "core/ResourcePaths.h"
#include "core/Saturation.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomLabel.h>

#include <algorithm>

namespace {

using HintIconStyle = RUXCustomAdaptiveStringWidget::HintIconStyle;

constexpr int kTitlePixelSize = 19;
constexpr int kTextPixelSize = 16;

// Each gap is laid out a little smaller than the room that is reckoned for it.
constexpr int kTitleGap = 8;
constexpr int kTitleGapRoom = 10;
constexpr int kIconGap = 15;
constexpr int kIconGapRoom = 20;

/// A layout and the room that is reckoned for it.
struct Block
{
    QBoxLayout *layout;
    QSize size;
};

QString iconPath(HintIconStyle style)
{
    switch (style) {
    case HintIconStyle::HintInformation:
        return Resource::kHintInformation;
    case HintIconStyle::HintWarning:
        return Resource::kHintWarning;
    case HintIconStyle::HintError:
        return Resource::kHintError;
    case HintIconStyle::HintAsk:
        return Resource::kHintAsk;
    case HintIconStyle::HintFigure:
        return Resource::kHintFigure;
    default:
        return {};
    }
}

Block withIcon(RUXCustomLabel *icon, const Block &texts)
{
    QHBoxLayout *row = tightRow();
    row->addWidget(icon, 0, Qt::AlignCenter);
    row->addSpacing(kIconGap);
    row->addLayout(texts.layout);

    const QSize iconSize = icon->sizeHint();
    return {row,
            {iconSize.width() + kIconGapRoom + texts.size.width(),
             std::max(iconSize.height(), texts.size.height())}};
}

/// Puts half of `spareRoom` before and half after what the layout holds.
void addMargins(QBoxLayout *layout, int spareRoom)
{
    if (const int margin = spareRoom / 2; margin > 0) {
        layout->insertSpacing(0, margin);
        layout->addSpacing(margin);
    }
}

} // namespace

class RUXCustomAdaptiveStringWidgetPrivate
{
public:
    RUXCustomAdaptiveStringWidgetPrivate(QWidget *owner, QSize size)
        : panel(owner)
        , givenSize(validWidgetSize(size))
    {
    }

    void initUI(const QString &text, HintIconStyle style, const QString &title);

    QWidget *const panel;
    const QSize givenSize;
    RUXCustomLabel *icon = nullptr;

private:
    void initIconWidget(HintIconStyle style);
    RUXCustomLabel *addLabel(const QString &text, int pixelSize, QFont::Weight weight,
                             const QString &color) const;
    Block stackTexts(const QString &title, const QString &text) const;
    void adaptiveSize(QWidget *content, QSize contentSize) const;
};

void RUXCustomAdaptiveStringWidgetPrivate::initUI(const QString &text, HintIconStyle style,
                                                  const QString &title)
{
    panel->setObjectName(QStringLiteral("RUXCustomAdaptiveStringWidget"));
    panel->setStyleSheet(
        QStringLiteral("#RUXCustomAdaptiveStringWidget{background-color:%1;}")
            .arg(RUXCustom::getDataBaseColor(ColorKey::kAdaptiveBackground).color().name()));

    initIconWidget(style);
    const Block texts = stackTexts(title, text);
    const Block all = icon ? withIcon(icon, texts) : texts;

    auto *content = new QWidget(panel);
    content->setLayout(all.layout);
    adaptiveSize(content, all.size);
}

void RUXCustomAdaptiveStringWidgetPrivate::initIconWidget(HintIconStyle style)
{
    if (const QString path = iconPath(style); !path.isEmpty()) {
        icon = new RUXCustomLabel(panel);
        icon->cSetBackgroundImage(path);
    }
}

RUXCustomLabel *RUXCustomAdaptiveStringWidgetPrivate::addLabel(const QString &text, int pixelSize,
                                                               QFont::Weight weight,
                                                               const QString &color) const
{
    QFont font = pixelFont(RUXCustom::globalFontFamily(), pixelSize);
    font.setWeight(weight);

    auto *label = new RUXCustomLabel(text, panel);
    label->cSetFont(font);
    label->cSetFontColor(color);
    label->setAlignment(Qt::AlignLeft);
    return label;
}

Block RUXCustomAdaptiveStringWidgetPrivate::stackTexts(const QString &title,
                                                       const QString &text) const
{
    Block block{tightColumn(), {0, 0}};
    if (!title.isEmpty()) {
        RUXCustomLabel *label = addLabel(title, kTitlePixelSize, QFont::Bold, ColorKey::kFontBlack);
        label->setFixedSize(validWidgetSize(label->sizeHint()));
        block.layout->addWidget(label);
        block.layout->addSpacing(kTitleGap);
        block.size = {label->width(), label->height() + kTitleGapRoom};
    }
    if (!text.isEmpty()) {
        RUXCustomLabel *label =
            addLabel(text, kTextPixelSize, QFont::Normal, ColorKey::kFontMidBlack);
        int width = label->sizeHint().width();
        if (givenSize.width() > 0 && width > givenSize.width()) {
            width = givenSize.width();
            label->setFixedWidth(width); // the size hint wraps the text at the minimum width
            label->setWordWrap(true);
        }
        label->setFixedSize(validWidgetSize({width, label->sizeHint().height()}));
        block.layout->addWidget(label);
        block.size = {std::max(block.size.width(), label->width()),
                      block.size.height() + label->height()};
    }
    return block;
}

void RUXCustomAdaptiveStringWidgetPrivate::adaptiveSize(QWidget *content, QSize contentSize) const
{
    const QSize spareRoom = givenSize - contentSize;

    QHBoxLayout *row = tightRow();
    row->addWidget(content);
    addMargins(row, spareRoom.width());

    QVBoxLayout *column = tightColumn();
    column->addLayout(row);
    addMargins(column, spareRoom.height());

    tightRow(panel)->addLayout(column);
    panel->setFixedSize(validWidgetSize(contentSize.expandedTo(givenSize)));
}

RUXCustomAdaptiveStringWidget::RUXCustomAdaptiveStringWidget(QWidget *parent, const QString &text,
                                                             HintIconStyle style,
                                                             const QString &title, QSize size)
    : QWidget(parent)
    , d(std::make_unique<RUXCustomAdaptiveStringWidgetPrivate>(this, size))
{
    d->initUI(text, style, title);
}

RUXCustomAdaptiveStringWidget::~RUXCustomAdaptiveStringWidget() = default;

void RUXCustomAdaptiveStringWidget::setPixmapFile(const QString &path)
{
    // After QLabel::setPixmap() the label would go back to its icon when the mouse enters it.
    if (d->icon)
        d->icon->cSetBackgroundImage(path);
}
