#pragma once

// What the random-use tests share: which seeds to run, how many steps, whether to print each step.

#include <QList>

namespace testing {

// The seeds named in ZAREL_RANDOM_SEEDS (comma-separated), else 1, 2 and 3.
QList<qint64> randomSeeds();
// The steps per seed named in ZAREL_RANDOM_STEPS, else `byDefault`.
int randomSteps(int byDefault);
// Whether ZAREL_RANDOM_TRACE asks for every step to be printed.
bool randomTrace();

} // namespace testing
