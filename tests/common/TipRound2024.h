#pragma once

#include <QString>
#include <QStringList>

// A Tipprunde of three players over matchdays 1–3 of the shipped 2024/25:
// each player's tips in the order the plan lists the games ("-": none,
// Bernd leaves out a few, Clara all of matchday 3), and the standings
// counted by hand from the real results.
struct PlayerTips
{
    QString name;
    QStringList matchdays[3];
};

inline const QList<PlayerTips>& tips2024()
{
    static const QList<PlayerTips> tips = {
        {QStringLiteral("Anna"),
         {QStringLiteral("1:2 1:0 2:1 2:0 1:1 1:1 2:1 1:3 1:1").split(u' '),
          QStringLiteral("1:0 1:1 2:0 1:1 1:1 1:2 2:1 2:0 3:1").split(u' '),
          QStringLiteral("2:0 1:1 1:2 2:1 1:1 0:2 0:3 2:0 0:1").split(u' ')}},
        {QStringLiteral("Bernd"),
         {QStringLiteral("0:2 2:0 - 1:1 2:2 0:1 2:0 0:2 1:2").split(u' '),
          QStringLiteral("2:1 - - - - - - - 2:0").split(u' '),
          QStringLiteral("3:1 0:0 0:3 1:0 0:2 1:3 0:5 2:2 2:1").split(u' ')}},
        {QStringLiteral("Clara"),
         {QStringLiteral("2:3 0:0 3:2 1:0 0:1 2:2 3:1 2:3 0:2").split(u' '),
          QStringLiteral("0:0 3:3 1:0 0:0 1:3 0:1 1:2 3:0 1:1").split(u' '),
          QStringLiteral("- - - - - - - - -").split(u' ')}},
    };
    return tips;
}

// Per game (results 2:3 1:0 3:2 3:1 2:2 1:1 2:0 2:3 0:2 | 1:0 3:3 3:1 0:0
// 0:2 0:2 2:3 4:0 2:0 | 4:2 0:0 1:4 2:1 1:2 1:3 1:6 3:1 1:2) under 3-2-1:
//   Anna  2 3 2 2 2 3 1 1 0 = 16 | 3 2 2 2 0 1 0 1 2 = 13 | 2 2 1 3 0 2 1 2 2 = 15
//   Bernd 1 1 - 0 3 0 3 1 1 = 10 | 2 - - - - - - - 3 =  5 | 2 3 2 2 1 3 2 0 0 = 15
//   Clara 3 0 3 1 0 2 2 3 3 = 17 | 0 3 1 3 2 1 2 1 0 = 13 | - - - - - - - - - =  0
// Clara and Bernd have 30 points each; Clara's six exact hits beat Bernd's five.
inline const QStringList kStandings2024 = {
    QStringLiteral("Platz\tSpieler\tPunkte\tExakt\tDifferenz\tTendenz\tTipps"),
    QStringLiteral("1\tAnna\t44\t4\t13\t6\t27"),
    QStringLiteral("2\tClara\t30\t6\t4\t4\t18"),
    QStringLiteral("3\tBernd\t30\t5\t5\t5\t19"),
};
inline const QStringList kMatchdayPoints2024 = {
    QStringLiteral("Spieler\t1.\t2.\t3."),
    QStringLiteral("Anna\t16\t13\t15"),
    QStringLiteral("Clara\t17\t13\t0"),
    QStringLiteral("Bernd\t10\t5\t15"),
};
