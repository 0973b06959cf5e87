#include "RandomRuns.h"

#include <QString>
#include <QStringList>

namespace testing {

QList<qint64> randomSeeds() {
    QList<qint64> seeds;
    for (const QString& part : qEnvironmentVariable("ZAREL_RANDOM_SEEDS").split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 seed = part.trimmed().toLongLong(&ok);
        if (ok)
            seeds << seed;
    }
    return seeds.isEmpty() ? QList<qint64>{1, 2, 3} : seeds;
}

int randomSteps(int byDefault) {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("ZAREL_RANDOM_STEPS", &ok);
    return ok && steps > 0 ? steps : byDefault;
}

bool randomTrace() {
    return qEnvironmentVariableIntValue("ZAREL_RANDOM_TRACE") != 0;
}

} // namespace testing
