#include "windows/LineWrapping.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

bool splitsPair(const QString &text, int position)
{
    return position > 0 && position < text.size() && text[position - 1].isHighSurrogate()
           && text[position].isLowSurrogate();
}

/// The largest count up to `limit` that fits, or 0. The search moves away from the estimate in
/// doubling steps, so that a good estimate costs two measurements and a bad one only a few more.
template <typename Predicate>
int largestFitting(int limit, int estimate, Predicate fits)
{
    int fitting = 0;
    int tooLarge = limit + 1;
    int probe = std::clamp(estimate, 1, limit);
    for (int step = 1; tooLarge - fitting > 1; step = std::min(2 * step, limit)) {
        if (fits(probe)) {
            fitting = probe;
            probe += step;
        } else {
            tooLarge = probe;
            probe -= step;
        }
        if (probe <= fitting || probe >= tooLarge)
            probe = fitting + (tooLarge - fitting) / 2;
    }
    return fitting;
}

} // namespace

QStringList wrapAnywhere(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    int estimate = width / std::max(metrics.averageCharWidth(), 1);
    for (int start = 0; start < text.size(); start += lines.constLast().size()) {
        const auto lineOf = [&](int count) {
            return text.mid(start, splitsPair(text, start + count) ? count + 1 : count);
        };
        const int count = largestFitting(text.size() - start, estimate, [&](int candidate) {
            return metrics.boundingRect(lineOf(candidate)).width() <= width;
        });
        lines.append(lineOf(std::max(count, 1)));
        estimate = lines.constLast().size();
    }
    return lines;
}
