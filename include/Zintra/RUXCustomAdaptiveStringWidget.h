#pragma once

#include <Zintra/ZintraExport.h>

#include <QWidget>

#include <memory>

class RUXCustomAdaptiveStringWidgetPrivate;

/// A hint panel of fixed size: an icon beside a bold title above a text, each of them optional.
///
/// Its colours are the keys RUXCustom_Adaptive_Background, RUXCustom_Font_Black (title) and
/// RUXCustom_Font_MidBlack (text), and its icons the host's ":/Zintra/Hint/" images. The sizes and
/// the background, a Qt style sheet, are settled at construction; only the texts' colours and the
/// icon follow a skin change.
class ZINTRA_EXPORT RUXCustomAdaptiveStringWidget : public QWidget
{
    // No Q_OBJECT: Qt paints a style sheet's background only for what it takes for a plain QWidget.

public:
    enum HintIconStyle : int {
        HintNone,
        HintInformation,
        HintWarning,
        HintError,
        HintAsk,
        HintFigure
    };

    /// The content is centred in `size`, and the panel grows where that is too small. The text
    /// wraps at the width of `size`, if that is greater than 0.
    RUXCustomAdaptiveStringWidget(QWidget *parent, const QString &text,
                                  HintIconStyle style = HintNone, const QString &title = QString(),
                                  QSize size = QSize());
    ~RUXCustomAdaptiveStringWidget() override;

    /// Shows that image in place of the icon. A panel made without an icon stays without.
    void setPixmapFile(const QString &path);

private:
    const std::unique_ptr<RUXCustomAdaptiveStringWidgetPrivate> d;
};
