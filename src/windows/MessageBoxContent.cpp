/*
 * Lays out a message box's icon, title and detail text from the `message` field, which has to be
 * filled before build() is called. build() drops the parts of the last message, tidies the two
 * texts, fixes the widget's size and stacks a title row over an optional detail row. Both rows get
 * their text from makeText() as a label inside a scroll area, then wrap it once they know the room
 * they have.
 */
#include "windows/MessageBoxContent.h"

#include "core/ColorKeys.h"
#include "core/Fonts.h"
#include "core/Layouts.h"
#include "core/ResourcePaths.h"
#include "core/Saturation.h"
#include "core/SkinImage.h"
#include "windows/MessageBoxText.h"

#include <Zintra/RUXCustom.h>
#include <Zintra/RUXCustomPushButton.h>

#include <algorithm>

namespace {

struct Metrics
{
    QSize size;
    int titleHeight;
    int detailGap;
};

// The heights add up: a title of 44, a gap of 8 and the detail's 36 fill the 88 pixels.
constexpr Metrics kNormalMetrics{{254, 88}, 44, 8};
constexpr Metrics kBigMetrics{{308, 120}, 100, 64};

constexpr int kLoneTitleTopMargin = 20;
constexpr int kIconGap = 6;
constexpr int kTitleFontSize = 16;
constexpr int kTitleLineHeight = 22;
constexpr int kDetailFontSize = 12;
constexpr int kDetailHeight = 36;
constexpr int kDetailLineHeight = 18;
constexpr int kLinkTextWidth = 250;
constexpr int kLinkTextMinHeight = 40;

const Metrics &metricsOf(const MessageBoxMessage &message)
{
    return message.big ? kBigMetrics : kNormalMetrics;
}

// An empty path stands for no icon, and makeTitleRow() then centers the title alone.
QString iconPath(RUXCustomMessageBox::HintIconStyle icon)
{
    switch (icon) {
    case RUXCustomMessageBox::HintInformation:
        return Resource::kHintInformation;
    case RUXCustomMessageBox::HintWarning:
        return Resource::kHintWarning;
    case RUXCustomMessageBox::HintError:
        return Resource::kHintError;
    case RUXCustomMessageBox::HintAsk:
        return Resource::kHintAsk;
    case RUXCustomMessageBox::HintSuccess:
        return Resource::kHintSuccess;
    default:
        return {};
    }
}

/// Rich text cannot be cut into lines, so its height is guessed from what comes before the link.
QSize linkTextSize(const QString &text, int hrefPosition, const QFontMetrics &metrics)
{
    constexpr int kTagStartLength = 3; // "<a "
    // The clamp matters because left() returns the whole text for a negative length.
    const QString lead = text.left(std::max(hrefPosition - kTagStartLength, 0));
    // A lead 500 pixels wide gives (500 + 8) / 250 = 2 full lines, and so a height of 18 * 2 + 40
    // = 76.
    const int fullLines =
        (metrics.boundingRect(lead).width() + CMessageBoxLabel::kPadding) / kLinkTextWidth;
    return {kLinkTextWidth, boundedPixels(kDetailLineHeight * fullLines + kLinkTextMinHeight)};
}

} // namespace

struct RUXCustomMessageBoxPrivate::TextLook
{
    int lineHeight;
    int fontSize;
    QFont::Weight weight;
    // Kept as a key, which the label turns into a color when it paints its own lines.
    QString colorKey;
};

RUXCustomMessageBoxPrivate::RUXCustomMessageBoxPrivate(QWidget *parent)
    : RUXCustomWidget(parent)
{
    setFixedSize(kNormalMetrics.size);
    setAutoFillBackground(true);
    cSetBackgroundColor(ColorKey::kMessageBackground);
}

void RUXCustomMessageBoxPrivate::build()
{
    discard();
    // A message with content alone shows it as its title, in the title's look.
    if (message.title.isEmpty())
        message.title.swap(message.content);
    if (message.title.isEmpty())
        return;
    // The label uses this break to part its lines, and wrapLabelText() leaves a text alone that
    // already has one.
    message.title.remove(kMessageLineBreak);
    message.content.remove(kMessageLineBreak);
    setFixedSize(metricsOf(message).size);

    QVBoxLayout *column = tightColumn(this);
    column->addSpacing(message.content.isEmpty() ? kLoneTitleTopMargin : 0);
    column->addLayout(makeTitleRow());
    if (!message.content.isEmpty()) {
        column->addSpacing(metricsOf(message).detailGap);
        column->addLayout(makeDetailRow());
    }
    column->addStretch();
}

void RUXCustomMessageBoxPrivate::discard()
{
    // A widget that has a layout does not accept another, so the old one goes first. That leaves
    // the widgets alive, so they are looked up as direct children and hidden at once, before their
    // deferred deletion.
    delete layout();
    const QList<QWidget *> parts = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *part : parts) {
        part->hide();
        part->deleteLater(); // the click on a link in it may be what brought us here
    }
}

// The text and the font have to be set before adjustLabelSize(), which measures with both. The
// size it fixes is what wrapLabelText() later compares with the room.
CMessageBoxScrollText *RUXCustomMessageBoxPrivate::makeText(const QString &text,
                                                            const TextLook &look)
{
    QFont font = pixelFont(RUXCustom::globalFontFamily(), look.fontSize);
    font.setWeight(look.weight);

    auto *area = new CMessageBoxScrollText(look.lineHeight, this);
    CMessageBoxLabel *label = area->label();
    label->setOpenExternalLinks(message.openExternalLinks);
    label->setText(text);
    label->cSetFont(font);
    label->setTextColorKey(look.colorKey);
    label->setAlignment(Qt::AlignCenter);
    label->adjustLabelSize();
    return area;
}

QLayout *RUXCustomMessageBoxPrivate::makeTitleRow()
{
    CMessageBoxScrollText *area = makeText(
        message.title, {kTitleLineHeight, kTitleFontSize, QFont::Bold, ColorKey::kMessageFont});
    CMessageBoxLabel *label = area->label();

    QHBoxLayout *row = tightRow();
    int room = width();
    if (const QString icon = iconPath(message.icon); !icon.isEmpty()) {
        room -= SkinImage(icon).size().width() + kIconGap;
        // Centers icon and text as one group. In a width of 254, an icon of 30 leaves 254 - 36 =
        // 218; a text of 100 then gets a lead of 59, and 159 remain for the text area. A text
        // wider than the room gets no lead.
        const int lead = std::max((room - label->sizeHint().width()) / 2, 0);
        room = std::max(room - lead, 0);
        row->addSpacing(lead);
        row->addWidget(makeIcon(icon));
        row->addSpacing(kIconGap);
        // The area reaches to the right edge, so a centered text would drift away from the icon.
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    area->setFixedSize(room, metricsOf(message).titleHeight);
    label->wrapLabelText(room);
    row->addWidget(area);
    row->addStretch();
    return row;
}

QLayout *RUXCustomMessageBoxPrivate::makeDetailRow()
{
    CMessageBoxScrollText *area =
        makeText(message.content,
                 {kDetailLineHeight, kDetailFontSize, QFont::Normal, ColorKey::kFontLittleBlack});
    CMessageBoxLabel *label = area->label();

    const int href = message.content.indexOf(QLatin1String("href"));
    // Breaks put in by wrapLabelText() could fall inside the markup of a link, so the label wraps
    // such text itself, at a size that replaces the one from makeText().
    if (message.openExternalLinks && href >= 0) {
        label->setWordWrap(true);
        label->setFixedSize(linkTextSize(message.content, href, fontMetrics()));
    } else {
        label->wrapLabelText(width());
    }

    // Room for two lines of 18; a longer text scrolls.
    area->setFixedSize(width(), kDetailHeight);
    QHBoxLayout *row = tightRow();
    row->addWidget(area);
    return row;
}

QWidget *RUXCustomMessageBoxPrivate::makeIcon(const QString &path)
{
    auto *icon = new RUXCustomPushButton(this);
    // Disabled, the button serves as a picture that takes no clicks.
    icon->setEnabled(false);
    icon->cSetBackgroundColor(ColorKey::kMessageBackground);
    icon->cSetBackgroundImage(path);
    return icon;
}
