/*
 * Turns the text of style values into brushes, colours and gradients, and back into text. Each
 * conversion from text runs in a ValueReader of its own: brush() picks the form by how the value
 * begins, and a colour key leads to tableBrush(), which looks up the key's value and calls brush()
 * again. Gradient stops re-enter the same way, so the reader tracks the open keys to stop at
 * loops. Only solid colours behind keys outlast a call, in the database's answers.
 */
#include "core/FileContent.h"
#include "core/StyleDatabase.h"

#include <Zintra/RUXCustom.h>

#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kMaxChannel = 255;

/// A chain of colour keys longer than this counts as endless.
constexpr int kMaxKeyDepth = 256;

QBrush rgbaBrush(const QString &text)
{
    // Drops the five leading characters and the last one, so "rgba(10,20,30,128)" leaves
    // "10,20,30,128".
    constexpr int kOpening = 5; // "rgba("
    const QVector<QStringRef> parts =
        text.midRef(kOpening, std::max(0, text.size() - kOpening - 1)).split(QLatin1Char(','));
    if (parts.size() < 3)
        return {};

    // Numbers out of range give what QColor makes of them, but without its warnings.
    const auto channel = [&](int index) { return parts[index].trimmed().toInt(); };
    QColor color(channel(0), channel(1), channel(2));
    if (!color.isValid())
        color = QColor();
    if (parts.size() == 4)
        color.setAlpha(std::clamp(channel(3), 0, kMaxChannel));
    return color;
}

/// The start and the final stop of "qlineargradient(x1:0; y1:0; x2:0; y2:1".
std::optional<QLineF> gradientAxis(const QString &text, const QRect &rect)
{
    const QStringList items = text.split(QLatin1Char(';'));
    std::array<qreal, 4> numbers{};
    if (items.size() != int(numbers.size()))
        return {};

    // Without a valid rectangle the fractions stay as they are. In one of 200 by 40, "y2:1"
    // becomes 40.
    const QSize scale = rect.isValid() ? rect.size() : QSize(1, 1);
    for (int i = 0; i < items.size(); ++i) {
        const QStringList labelAndNumber = items[i].split(QLatin1Char(':'));
        if (labelAndNumber.size() != 2)
            return {};
        // Position decides, not the label: items 0 and 2 are x and scale by the width, 1 and 3 are
        // y and scale by the height.
        numbers[i] = labelAndNumber[1].toDouble() * (i % 2 == 0 ? scale.width() : scale.height());
        if (!std::isfinite(numbers[i]))
            return {};
    }
    return QLineF(numbers[0], numbers[1], numbers[2], numbers[3]);
}

bool hasStops(QLinearGradient gradient)
{
    // For a gradient without stops, stops() makes up two, which vanish when a real one is set.
    const int count = gradient.stops().size();
    // Works on a copy. Without stops the count falls from two to one; with real ones it grows, or
    // stays when one already lies at 0.5.
    gradient.setColorAt(0.5, Qt::black);
    return gradient.stops().size() >= count;
}

/// Reads one style value, following the colour keys in it.
class ValueReader
{
public:
    QBrush brush(const QString &value, const QRect &rect)
    {
        if (value.isEmpty())
            return {};
        if (value.startsWith(kColorKeyPrefix))
            return tableBrush(value, rect);

        const QString trimmed = value.trimmed();
        if (trimmed.startsWith(QLatin1Char('#')))
            return QColor(value);
        if (trimmed.startsWith(QLatin1String("rgba"), Qt::CaseInsensitive))
            return rgbaBrush(trimmed);
        if (trimmed.startsWith(QLatin1String("qlineargradient"), Qt::CaseInsensitive))
            return gradient(trimmed, rect).value_or(QLinearGradient());
        return isRegularFile(trimmed) ? QPixmap(trimmed) : QPixmap();
    }

    QBrush tableBrush(const QString &name, const QRect &rect)
    {
        StyleDatabase *database = existingStyleDatabase();
        if (!database)
            return {};
        // A known key is answered as if its chain were followed again, so that the answer does
        // not depend on where the chain was first entered.
        auto &solidKeys = database->answers.solidKeys;
        if (const auto known = solidKeys.constFind(name); known != solidKeys.cend()) {
            // With 200 keys open, a known chain of 100 would make 300, which is over the limit.
            if (m_openKeys.size() + known->chainLength > kMaxKeyDepth) {
                m_endless = true;
                return {};
            }
            m_chainLength = known->chainLength;
            return known->brush;
        }

        QString key = name.toUpper();
        if (!key.startsWith(kColorKeyPrefix))
            key.prepend(kColorKeyPrefix);
        // A key already open means a loop. While m_endless is set, the remaining stops of a
        // gradient are not followed either.
        if (m_endless || m_openKeys.contains(key) || m_openKeys.size() >= kMaxKeyDepth) {
            m_endless = true;
            return {};
        }

        m_openKeys.append(key);
        const QString value = database->definitions.colors.value(key);
        const QBrush result = brush(value, rect);
        // A key whose value is a colour has length 1; a key naming that key has 2.
        const int chainLength = value.startsWith(kColorKeyPrefix) ? m_chainLength + 1 : 1;
        m_openKeys.removeLast();

        if (m_endless) {
            // Every key on the way to the loop is lost; values beside it are not.
            m_endless = !m_openKeys.isEmpty();
            return {};
        }
        // Gradients depend on `rect` and so are not kept. A key without a value gives no solid
        // brush either, so unknown names do not fill the table.
        if (result.style() == Qt::SolidPattern)
            solidKeys.insert(name, {result, chainLength});
        m_chainLength = chainLength;
        return result;
    }

    QColor color(const QString &value)
    {
        const QBrush result = brush(value, QRect());
        // An empty brush reports black as its colour, so it is turned into an invalid colour
        // instead.
        return result.style() == Qt::NoBrush ? QColor() : result.color();
    }

    std::optional<QLinearGradient> gradient(const QString &text, const QRect &rect)
    {
        const QStringList pieces = text.split(QLatin1String("**"));
        if (pieces.size() != 2)
            return {};
        const std::optional<QLineF> axis = gradientAxis(pieces[0], rect);
        if (!axis)
            return {};

        QLinearGradient result(axis->p1(), axis->p2());
        result.setStops(stops(pieces[1]));
        return result;
    }

private:
    QGradientStops stops(const QString &text)
    {
        QGradientStops result;
        for (const QString &item : text.split(QLatin1Char(';'))) {
            const QStringList labelAndStop = item.split(QLatin1Char(':'));
            if (labelAndStop.size() != 2)
                continue;
            const QStringList stop = labelAndStop[1].trimmed().split(QLatin1Char(' '));
            if (stop.size() != 2)
                continue;
            // QGradient drops a stop outside its axis too, but with a warning.
            if (const qreal position = stop[0].toDouble(); position >= 0 && position <= 1)
                result.append({position, stopColor(stop[1])});
        }
        return result;
    }

    // Gradients whose stops name further gradients would take exponential time otherwise.
    QColor stopColor(const QString &value)
    {
        if (!m_stopColors.contains(value)) {
            // Worked out before the insert, as color() may itself add to this hash through nested
            // gradients.
            const QColor result = color(value);
            m_stopColors.insert(value, result);
        }
        return m_stopColors.value(value);
    }

    QStringList m_openKeys;
    /// How many keys led to the brush of the last key looked up, that key included.
    int m_chainLength = 0;
    QHash<QString, QColor> m_stopColors;
    // Set at a loop or an overlong chain, and cleared when the outermost key is left.
    bool m_endless = false;
};

} // namespace

QBrush RUXCustom::getDataBaseColor(const QString &name, const QRect &rect)
{
    return ValueReader().tableBrush(name, rect);
}

QBrush RUXCustom::string2Brush(const QString &value, const QRect &rect)
{
    return ValueReader().brush(value, rect);
}

QColor RUXCustom::string2Color(const QString &value)
{
    return ValueReader().color(value);
}

QLinearGradient RUXCustom::string2Gradient(const QString &text, const QRect &rect, bool *ok)
{
    const std::optional<QLinearGradient> gradient = ValueReader().gradient(text, rect);
    if (ok)
        *ok = gradient.has_value();
    return gradient.value_or(QLinearGradient());
}

QString RUXCustom::color2String(const QColor &color)
{
    // Written without blanks, as stops() splits a stop at its blank and accepts exactly two parts.
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QString RUXCustom::gradient2String(const QLinearGradient &gradient)
{
    const QPointF start = gradient.start();
    const QPointF end = gradient.finalStop();
    // One scale for both axes keeps the direction: an end at (200, 40) gives 1 and 0.2. The 1
    // leaves axes already within 0 to 1 unchanged.
    const qreal scale = std::max({qreal(1), start.x(), start.y(), end.x(), end.y()});
    const auto fraction = [&](qreal coordinate) { return QString::number(coordinate / scale); };

    QString text =
        QStringLiteral("qlineargradient(x1:%1; y1:%2; x2:%3; y2:%4**")
            .arg(fraction(start.x()), fraction(start.y()), fraction(end.x()), fraction(end.y()));

    if (hasStops(gradient)) {
        // Each stop ends in a semicolon, so the closing bracket becomes an item of its own, which
        // stops() skips for want of a label.
        for (const auto &[position, color] : gradient.stops())
            text +=
                QStringLiteral("stop:%1 %2;").arg(QString::number(position), color2String(color));
    }
    return text + QLatin1Char(')');
}

QString RUXCustom::brush2String(const QBrush &brush)
{
    // The cast holds only for this style; other brushes, textures included, are written as their
    // plain colour.
    if (brush.style() == Qt::LinearGradientPattern)
        return gradient2String(*static_cast<const QLinearGradient *>(brush.gradient()));
    return color2String(brush.color());
}
