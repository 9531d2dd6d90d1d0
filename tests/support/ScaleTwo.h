// A test that needs the screens at 200 %: the program runs itself again at
// QT_SCALE_FACTOR=2 for one child test, which skips itself in an ordinary run.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace fli::test {

// Runs this test program again at QT_SCALE_FACTOR=2 with `variable` set to `value`, for
// the one child test that `filter` names, and expects it to pass.
inline void expectChildPassesAtScaleTwo(const char* filter, const char* variable,
                                        const QString& value) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "2");
    env.insert(variable, value);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=") + filter});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray out = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

} // namespace fli::test
