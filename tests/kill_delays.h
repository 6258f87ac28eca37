#pragma once
// Random kill delays that a failing run can replay: all drawn from one seed
// (ORLIMBA_KILL_SEED when set, a fresh one otherwise), which is printed
// first; each delay is printed with it.

#include <QRandomGenerator>
#include <QString>
#include <QtGlobal>

class KillDelays {
public:
    KillDelays() {
        bool given = false;
        _seed = qEnvironmentVariable("ORLIMBA_KILL_SEED").toUInt(&given);
        if (!given) _seed = QRandomGenerator::global()->generate();
        _random.seed(_seed);
        qInfo("kill delays from seed %u (ORLIMBA_KILL_SEED=%u replays them)", _seed, _seed);
    }

    // A delay in [low_ms, high_ms), printed with the seed.
    int next(int low_ms, int high_ms) {
        const int delay = static_cast<int>(_random.bounded(low_ms, high_ms));
        qInfo("kill after %d ms (seed %u)", delay, _seed);
        return delay;
    }

    quint32 seed() const { return _seed; }

private:
    quint32 _seed = 0;
    QRandomGenerator _random;
};
