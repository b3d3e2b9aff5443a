// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/fileset_badges.h"

#include <QtTest>

using namespace kiosk;

using Restart = FilesetBadges::Restart;
using Problem = FilesetBadges::Problem;

// The macro specialises a Qt template, so these lines have to stay outside any namespace. QTest
// stores and fetches table cells by meta-type, which is why the column types are declared. The
// Inst alias below is the same type as the optional installability, so one declaration serves
// both.
Q_DECLARE_METATYPE(FilesetBadges::Restart)
Q_DECLARE_METATYPE(FilesetBadges::Problem)
Q_DECLARE_METATYPE(std::optional<kiosk::FilesetInstallability>)
Q_DECLARE_METATYPE(std::optional<kiosk::FilesetRebootMode>)

namespace {

using Inst = std::optional<FilesetInstallability>;

} // namespace

class TestFilesetBadges : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void badges_data()
    {
        // The first five columns are input, the last three the expected badges. Rows stream their
        // values in exactly this order, and QTest checks each value's type against its column when
        // the test runs, not when it is compiled.
        QTest::addColumn<FilesetType>("type");
        QTest::addColumn<FilesetStatus>("status");
        QTest::addColumn<Inst>("installability");
        QTest::addColumn<Inst>("uninstallability");
        QTest::addColumn<std::optional<FilesetRebootMode>>("reboot");
        QTest::addColumn<Restart>("restart");
        QTest::addColumn<bool>("update");
        QTest::addColumn<Problem>("problem");

        // Typed empty values, because a bare std::nullopt would not match the type of the column.
        const Inst none;
        const std::optional<FilesetRebootMode> noReboot;
        using S = FilesetStatus;
        using T = FilesetType;
        using I = FilesetInstallability;
        using R = FilesetRebootMode;

        QTest::newRow("plain app") << T::app << S::notInstalled << Inst(I::installable) << none << noReboot
                                   << Restart::none << false << Problem::none;
        // Of the four update rows, pending, not installed and failed expect the flag, and only
        // installed expects it gone.
        QTest::newRow("update pending") << T::update << S::pendingInstallation << none << none << noReboot
                                        << Restart::none << true << Problem::none;
        QTest::newRow("update not installed") << T::update << S::notInstalled << none << none << noReboot
                                              << Restart::none << true << Problem::none;
        QTest::newRow("update installed") << T::update << S::installed << none << none << noReboot << Restart::none
                                          << false << Problem::none;
        // The results are independent of each other: a failed update shows the update badge and
        // the error together.
        QTest::newRow("update failed") << T::update << S::installationError << none << none << noReboot
                                       << Restart::none << true << Problem::error;
        QTest::newRow("soft restart") << T::app << S::notInstalled << none << none << std::optional(R::soft)
                                      << Restart::soft << false << Problem::none;
        QTest::newRow("hard restart") << T::app << S::notInstalled << none << none << std::optional(R::hard)
                                      << Restart::hard << false << Problem::none;
        // An optional that holds R::none has to give the same result as the empty one in the plain
        // app row.
        QTest::newRow("reboot none") << T::app << S::notInstalled << none << none << std::optional(R::none)
                                     << Restart::none << false << Problem::none;
        // An installed dependent arrives through uninstallability, the missing dependency of the
        // next row through installability. Both come out as information, not as an error.
        QTest::newRow("dependent installed") << T::app << S::installed << none << Inst(I::dependentIsInstalled)
                                             << noReboot << Restart::none << false << Problem::information;
        QTest::newRow("dependency not installable") << T::app << S::notInstalled << Inst(I::dependencyIsNotInstallable)
                                                    << none << noReboot << Restart::none << false
                                                    << Problem::information;
        // The dependency explains the failure, so it is what the badge says.
        QTest::newRow("dependency and install error") << T::app << S::installationError
                                                      << Inst(I::dependencyIsNotInstallable) << none << noReboot
                                                      << Restart::none << false << Problem::information;
        // Without a dependency in the way, the status of the row above does turn into an error.
        QTest::newRow("install error") << T::app << S::installationError << none << none << noReboot << Restart::none
                                       << false << Problem::error;
        QTest::newRow("app store licences") << T::app << S::appStoreNotEnoughLicenses << none << none << noReboot
                                            << Restart::none << false << Problem::error;
        QTest::newRow("mdm missing") << T::profile << S::mdmEnrollmentMissing << none << none << noReboot
                                     << Restart::none << false << Problem::error;
        // Not install errors: an uninstall failure and a timeout show no badge.
        QTest::newRow("uninstall error") << T::app << S::uninstallationError << none << none << noReboot
                                         << Restart::none << false << Problem::none;
        QTest::newRow("timeout") << T::app << S::timeout << none << none << noReboot << Restart::none << false
                                 << Problem::none;
        // Here uninstallability holds a value and still no badge follows, so what counts is which
        // value it is, not that there is one.
        QTest::newRow("not uninstallable only") << T::app << S::installed << none << Inst(I::notUninstallable)
                                                << noReboot << Restart::none << false << Problem::none;
    }
    void badges()
    {
        QFETCH(FilesetType, type);
        QFETCH(FilesetStatus, status);
        QFETCH(Inst, installability);
        QFETCH(Inst, uninstallability);
        QFETCH(std::optional<FilesetRebootMode>, reboot);
        QFETCH(Restart, restart);
        QFETCH(bool, update);
        QFETCH(Problem, problem);

        // Only the four fields the rows vary are set; the others keep their defaults. The status
        // goes in as a separate argument, not as part of the model.
        FilesetModel fileset;
        fileset.type = type;
        fileset.installability = installability;
        fileset.uninstallability = uninstallability;
        fileset.rebootMode = reboot;
        const FilesetBadges badges = filesetBadges(fileset, status);
        // QCOMPARE leaves the slot at the first mismatch, so a row with a wrong restart reports
        // nothing about update or problem.
        QCOMPARE(badges.restart, restart);
        QCOMPARE(badges.update, update);
        QCOMPARE(badges.problem, problem);
    }
};

// The guiless main creates a QCoreApplication, which is enough for comparing plain values. The moc
// include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFilesetBadges)
#include "tst_fileset_badges.moc"
