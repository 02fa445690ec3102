// Faults the fuzz targets (fuzz/) found, each kept here as the case that showed it.
#include "platform/spin_edit.h"

#include <QTest>

class TestFaultFuzzFindings : public QObject {
    Q_OBJECT

private slots:
    void spinEditTextWithANulIsNoNumber_data();
    void spinEditTextWithANulIsNoNumber();
};

void TestFaultFuzzFindings::spinEditTextWithANulIsNoNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    const QChar nul(0);
    // The conversion underneath stopped at the NUL and read the digits before it.
    QTest::newRow("digits, NUL, digits") << QStringLiteral("12") + nul + QStringLiteral("34") << 0;
    QTest::newRow("negative number, NUL, text") << QStringLiteral("-2") + nul + QStringLiteral("x") << 0;
    QTest::newRow("number, NUL") << QStringLiteral("7") + nul << 0;
    QTest::newRow("NUL, number") << nul + QStringLiteral("7") << 0;
    // Blanks around a number still count as blanks.
    QTest::newRow("number between no-break spaces") << QStringLiteral("\u00a05\u00a0") << 5;
}

void TestFaultFuzzFindings::spinEditTextWithANulIsNoNumber() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(spinEditValueFromText(text, -100, 100), value);
}

QTEST_MAIN(TestFaultFuzzFindings)
#include "tst_fault_fuzz_findings.moc"
