// The meeting's rules for a time: when it qualifies under contest rules (the range widened by the
// grace on both sides, or only above for a role without grace below) and when club rules call it
// overtime. Each bound is tried exactly, one second inside and one second outside.
#include "TimerUnit_2_1/contest_rules.h"

#include <QTest>

// Feeds tables of whole seconds to `qualifies` and `isOvertime` and compares each returned bool
// with an answer written out by hand in the row. Qt Test pairs a test slot with the slot of the
// same name ending in `_data`, runs that one first to build the table, then calls the test slot
// once per row. The rows share no state, so their order does not matter. The two tables meet at
// the maximum plus grace: with 420 and 30, a time of 450 s still qualifies and is already
// overtime.
class TestContestRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the table by name alone, so renaming a test slot means renaming its `_data`
    // slot too; otherwise the `QFETCH` calls find no data.
    void qualifiesWithinTheRangeAndGrace_data();
    void qualifiesWithinTheRangeAndGrace();
    void overtimeFromMaximumPlusGrace_data();
    void overtimeFromMaximumPlusGrace();
};

namespace {
// The expected answer is passed in and not worked out here, so the table cannot repeat a mistake
// made in the rule. The four int parameters stand side by side, so swapping two of them compiles
// without a warning and tests a different case.
void addQualifyCase(const char* name, int seconds, int minSeconds, int maxSeconds, int grace,
                    bool noGraceBelow, bool qualified) {
    // Values are matched to columns by position, so this order must stay that of the `addColumn`
    // calls in the `_data` slot below. Qt checks the type of each value against its column, but
    // that cannot catch two ints exchanged.
    QTest::newRow(name) << seconds << minSeconds << maxSeconds << grace << noGraceBelow << qualified;
}
} // namespace

// The table crosses two ranges (300 to 420 s and 60 to 120 s) with three graces (30, 0 and 45 s)
// and both values of `noGraceBelow`. Each combination has six rows, three around the lower bound
// and three around the upper; one row for a time of zero closes the table.
void TestContestRules::qualifiesWithinTheRangeAndGrace_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("minSeconds");
    QTest::addColumn<int>("maxSeconds");
    QTest::addColumn<int>("grace");
    QTest::addColumn<bool>("noGraceBelow");
    QTest::addColumn<bool>("qualified");

    // Grace on both sides: the bounds are 300 - 30 = 270 and 420 + 30 = 450, and both belong to
    // the range. So 269 fails, 270 and 450 pass, and 451 fails.
    addQualifyCase("5-7 min, grace 30: 269 s, below the lowest", 269, 300, 420, 30, false, false);
    addQualifyCase("5-7 min, grace 30: 270 s, at the lowest", 270, 300, 420, 30, false, true);
    addQualifyCase("5-7 min, grace 30: 271 s, above the lowest", 271, 300, 420, 30, false, true);
    addQualifyCase("5-7 min, grace 30: 449 s, below the highest", 449, 300, 420, 30, false, true);
    addQualifyCase("5-7 min, grace 30: 450 s, at the highest", 450, 300, 420, 30, false, true);
    addQualifyCase("5-7 min, grace 30: 451 s, above the highest", 451, 300, 420, 30, false, false);
    // With `noGraceBelow` set, the lower bound is the bare minimum of 300 while the upper one
    // stays at 450. Times from 270 to 299 are where the flag changes the answer.
    addQualifyCase("5-7 min, grace 30, no grace below: 299 s, below the lowest", 299, 300, 420, 30, true,
                   false);
    addQualifyCase("5-7 min, grace 30, no grace below: 300 s, at the lowest", 300, 300, 420, 30, true, true);
    addQualifyCase("5-7 min, grace 30, no grace below: 301 s, above the lowest", 301, 300, 420, 30, true,
                   true);
    addQualifyCase("5-7 min, grace 30, no grace below: 449 s, below the highest", 449, 300, 420, 30, true,
                   true);
    addQualifyCase("5-7 min, grace 30, no grace below: 450 s, at the highest", 450, 300, 420, 30, true, true);
    addQualifyCase("5-7 min, grace 30, no grace below: 451 s, above the highest", 451, 300, 420, 30, true,
                   false);
    // With a grace of 0 the bounds are the bare 300 and 420, so the flag must make no difference:
    // the six rows after these expect the same answers with it set.
    addQualifyCase("5-7 min, grace 0: 299 s, below the lowest", 299, 300, 420, 0, false, false);
    addQualifyCase("5-7 min, grace 0: 300 s, at the lowest", 300, 300, 420, 0, false, true);
    addQualifyCase("5-7 min, grace 0: 301 s, above the lowest", 301, 300, 420, 0, false, true);
    addQualifyCase("5-7 min, grace 0: 419 s, below the highest", 419, 300, 420, 0, false, true);
    addQualifyCase("5-7 min, grace 0: 420 s, at the highest", 420, 300, 420, 0, false, true);
    addQualifyCase("5-7 min, grace 0: 421 s, above the highest", 421, 300, 420, 0, false, false);
    addQualifyCase("5-7 min, grace 0, no grace below: 299 s, below the lowest", 299, 300, 420, 0, true,
                   false);
    addQualifyCase("5-7 min, grace 0, no grace below: 300 s, at the lowest", 300, 300, 420, 0, true, true);
    addQualifyCase("5-7 min, grace 0, no grace below: 301 s, above the lowest", 301, 300, 420, 0, true, true);
    addQualifyCase("5-7 min, grace 0, no grace below: 419 s, below the highest", 419, 300, 420, 0, true,
                   true);
    addQualifyCase("5-7 min, grace 0, no grace below: 420 s, at the highest", 420, 300, 420, 0, true, true);
    addQualifyCase("5-7 min, grace 0, no grace below: 421 s, above the highest", 421, 300, 420, 0, true,
                   false);
    // A grace other than 30 shows that the parameter is really used: 300 - 45 = 255 and 420 + 45 =
    // 465.
    addQualifyCase("5-7 min, grace 45: 254 s, below the lowest", 254, 300, 420, 45, false, false);
    addQualifyCase("5-7 min, grace 45: 255 s, at the lowest", 255, 300, 420, 45, false, true);
    addQualifyCase("5-7 min, grace 45: 256 s, above the lowest", 256, 300, 420, 45, false, true);
    addQualifyCase("5-7 min, grace 45: 464 s, below the highest", 464, 300, 420, 45, false, true);
    addQualifyCase("5-7 min, grace 45: 465 s, at the highest", 465, 300, 420, 45, false, true);
    addQualifyCase("5-7 min, grace 45: 466 s, above the highest", 466, 300, 420, 45, false, false);
    addQualifyCase("5-7 min, grace 45, no grace below: 299 s, below the lowest", 299, 300, 420, 45, true,
                   false);
    addQualifyCase("5-7 min, grace 45, no grace below: 300 s, at the lowest", 300, 300, 420, 45, true, true);
    addQualifyCase("5-7 min, grace 45, no grace below: 301 s, above the lowest", 301, 300, 420, 45, true,
                   true);
    addQualifyCase("5-7 min, grace 45, no grace below: 464 s, below the highest", 464, 300, 420, 45, true,
                   true);
    addQualifyCase("5-7 min, grace 45, no grace below: 465 s, at the highest", 465, 300, 420, 45, true, true);
    addQualifyCase("5-7 min, grace 45, no grace below: 466 s, above the highest", 466, 300, 420, 45, true,
                   false);
    // The short range moves both bounds: 60 - 30 = 30 and 120 + 30 = 150.
    addQualifyCase("1-2 min, grace 30: 29 s, below the lowest", 29, 60, 120, 30, false, false);
    addQualifyCase("1-2 min, grace 30: 30 s, at the lowest", 30, 60, 120, 30, false, true);
    addQualifyCase("1-2 min, grace 30: 31 s, above the lowest", 31, 60, 120, 30, false, true);
    addQualifyCase("1-2 min, grace 30: 149 s, below the highest", 149, 60, 120, 30, false, true);
    addQualifyCase("1-2 min, grace 30: 150 s, at the highest", 150, 60, 120, 30, false, true);
    addQualifyCase("1-2 min, grace 30: 151 s, above the highest", 151, 60, 120, 30, false, false);
    addQualifyCase("1-2 min, grace 30, no grace below: 59 s, below the lowest", 59, 60, 120, 30, true, false);
    addQualifyCase("1-2 min, grace 30, no grace below: 60 s, at the lowest", 60, 60, 120, 30, true, true);
    addQualifyCase("1-2 min, grace 30, no grace below: 61 s, above the lowest", 61, 60, 120, 30, true, true);
    addQualifyCase("1-2 min, grace 30, no grace below: 149 s, below the highest", 149, 60, 120, 30, true,
                   true);
    addQualifyCase("1-2 min, grace 30, no grace below: 150 s, at the highest", 150, 60, 120, 30, true, true);
    addQualifyCase("1-2 min, grace 30, no grace below: 151 s, above the highest", 151, 60, 120, 30, true,
                   false);
    addQualifyCase("1-2 min, grace 0: 59 s, below the lowest", 59, 60, 120, 0, false, false);
    addQualifyCase("1-2 min, grace 0: 60 s, at the lowest", 60, 60, 120, 0, false, true);
    addQualifyCase("1-2 min, grace 0: 61 s, above the lowest", 61, 60, 120, 0, false, true);
    addQualifyCase("1-2 min, grace 0: 119 s, below the highest", 119, 60, 120, 0, false, true);
    addQualifyCase("1-2 min, grace 0: 120 s, at the highest", 120, 60, 120, 0, false, true);
    addQualifyCase("1-2 min, grace 0: 121 s, above the highest", 121, 60, 120, 0, false, false);
    addQualifyCase("1-2 min, grace 0, no grace below: 59 s, below the lowest", 59, 60, 120, 0, true, false);
    addQualifyCase("1-2 min, grace 0, no grace below: 60 s, at the lowest", 60, 60, 120, 0, true, true);
    addQualifyCase("1-2 min, grace 0, no grace below: 61 s, above the lowest", 61, 60, 120, 0, true, true);
    addQualifyCase("1-2 min, grace 0, no grace below: 119 s, below the highest", 119, 60, 120, 0, true, true);
    addQualifyCase("1-2 min, grace 0, no grace below: 120 s, at the highest", 120, 60, 120, 0, true, true);
    addQualifyCase("1-2 min, grace 0, no grace below: 121 s, above the highest", 121, 60, 120, 0, true,
                   false);
    // The widest grace on the shortest range gives the lowest bound in the table, 60 - 45 = 15,
    // with 120 + 45 = 165 above.
    addQualifyCase("1-2 min, grace 45: 14 s, below the lowest", 14, 60, 120, 45, false, false);
    addQualifyCase("1-2 min, grace 45: 15 s, at the lowest", 15, 60, 120, 45, false, true);
    addQualifyCase("1-2 min, grace 45: 16 s, above the lowest", 16, 60, 120, 45, false, true);
    addQualifyCase("1-2 min, grace 45: 164 s, below the highest", 164, 60, 120, 45, false, true);
    addQualifyCase("1-2 min, grace 45: 165 s, at the highest", 165, 60, 120, 45, false, true);
    addQualifyCase("1-2 min, grace 45: 166 s, above the highest", 166, 60, 120, 45, false, false);
    // Here the flag matters most in proportion: 59 s fails, though without the flag anything from
    // 15 s would pass.
    addQualifyCase("1-2 min, grace 45, no grace below: 59 s, below the lowest", 59, 60, 120, 45, true, false);
    addQualifyCase("1-2 min, grace 45, no grace below: 60 s, at the lowest", 60, 60, 120, 45, true, true);
    addQualifyCase("1-2 min, grace 45, no grace below: 61 s, above the lowest", 61, 60, 120, 45, true, true);
    addQualifyCase("1-2 min, grace 45, no grace below: 164 s, below the highest", 164, 60, 120, 45, true,
                   true);
    addQualifyCase("1-2 min, grace 45, no grace below: 165 s, at the highest", 165, 60, 120, 45, true, true);
    addQualifyCase("1-2 min, grace 45, no grace below: 166 s, above the highest", 166, 60, 120, 45, true,
                   false);
    // Zero gets the same answer as any other time below 270.
    addQualifyCase("no time at all, 5-7 min, grace 30", 0, 300, 420, 30, false, false);
}

void TestContestRules::qualifiesWithinTheRangeAndGrace() {
    // Each `QFETCH` looks its column up by the variable's name and needs the same type as in
    // `addColumn`; a mismatch shows only when the test runs.
    QFETCH(int, seconds);
    QFETCH(int, minSeconds);
    QFETCH(int, maxSeconds);
    QFETCH(int, grace);
    QFETCH(bool, noGraceBelow);
    QFETCH(bool, qualified);
    QCOMPARE(qualifies(seconds, minSeconds, maxSeconds, grace, noGraceBelow), qualified);
}

// Overtime starts at the maximum plus grace itself, not a second later, and there is no lower
// bound or flag.
void TestContestRules::overtimeFromMaximumPlusGrace_data() {
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("maxSeconds");
    QTest::addColumn<int>("grace");
    QTest::addColumn<bool>("overtime");

    QTest::newRow("7 min, grace 30: at the start") << 0 << 420 << 30 << false;
    // Reaching the maximum is not yet overtime while there is grace left: 420 is below 420 + 30 =
    // 450.
    QTest::newRow("7 min, grace 30: at the maximum") << 420 << 420 << 30 << false;
    QTest::newRow("7 min, grace 30: a second before") << 449 << 420 << 30 << false;
    QTest::newRow("7 min, grace 30: at max plus grace") << 450 << 420 << 30 << true;
    QTest::newRow("7 min, grace 30: a second beyond") << 451 << 420 << 30 << true;
    // 3725 s is 1 h 2 min 5 s. A rule that looked only at the minutes and seconds would see 125 s
    // and miss the overtime.
    QTest::newRow("7 min, grace 30: long beyond") << 3725 << 420 << 30 << true;
    QTest::newRow("7 min, grace 0: a second before") << 419 << 420 << 0 << false;
    // Without grace the threshold falls on the maximum, so the 420 s that was not overtime with a
    // grace of 30 is overtime here.
    QTest::newRow("7 min, grace 0: at the maximum") << 420 << 420 << 0 << true;
    QTest::newRow("2 min, grace 45: a second before") << 164 << 120 << 45 << false;
    QTest::newRow("2 min, grace 45: at max plus grace") << 165 << 120 << 45 << true;
    QTest::newRow("2 min, grace 45: a second beyond") << 166 << 120 << 45 << true;
    // A grace of more than a minute is added in full: 1200 + 120 = 1320.
    QTest::newRow("20 min, grace 120: a second before") << 1319 << 1200 << 120 << false;
    QTest::newRow("20 min, grace 120: at max plus grace") << 1320 << 1200 << 120 << true;
}

void TestContestRules::overtimeFromMaximumPlusGrace() {
    QFETCH(int, elapsed);
    QFETCH(int, maxSeconds);
    QFETCH(int, grace);
    QFETCH(bool, overtime);
    QCOMPARE(isOvertime(elapsed, maxSeconds, grace), overtime);
}

// The rules are plain arithmetic on ints and bools, so the test runs without a GUI application or
// a display. The moc include after it is needed because the `Q_OBJECT` class is defined in this
// .cpp.
QTEST_GUILESS_MAIN(TestContestRules)
#include "tst_contest_rules.moc"
