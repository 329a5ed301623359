/*
 * Both functions split the pairs on '|', reading even parts as descriptions and the part after
 * each as its ';'-separated patterns.
 */
#include "platform/classlib/dialogfilter.h"

QStringList qtNameFilters(const QString& pairs) {
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // A trailing description with no pattern part is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' '));
    }
    return filters;
}

QString filterSuffix(const QString& pairs, int index, const QString& fallback) {
    const QStringList parts = pairs.split(u'|');
    // Entry `index`'s patterns sit at part 2*index-1, so index 2 reads part 3.
    const qsizetype at = 2 * static_cast<qsizetype>(index) - 1;
    if (index < 1 || at >= parts.size())
        return fallback;
    const QString first = parts[at].split(u';').first().trimmed();
    const QString suffix = first.startsWith(QLatin1String("*.")) ? first.mid(2) : QString();
    // A pattern such as *.* or *.tar.gz yields no plain suffix, so the fallback is used.
    const bool plain = !suffix.isEmpty() && !suffix.contains(u'*') && !suffix.contains(u'?') &&
                       !suffix.contains(u'.');
    return plain ? suffix : fallback;
}
