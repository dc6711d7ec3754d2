// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileExport.h"

#include "engine_rows.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/mount.h>
#endif
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>

namespace levora::distribution_ui {
namespace {

constexpr int ElasticityOfHalf = 14; // "0.5"

// The 25 range rows at elasticity 0.5, shared by the CSV and JSON tests.
std::vector<report::ResultRow> rangesAtHalf() { return export_test::rangeRows(ElasticityOfHalf); }

// This uses EXPECT rather than ASSERT because a helper returning a value cannot ASSERT. A file
// that will not open gives empty bytes, so the caller's checks fail on their own.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// writeTableFile reports success with an empty message, which is why each write is compared with
// an empty QString.
TEST(TableFiles, CsvHasTheColumnsOfLevoraEstimateAndOneRowPerRange) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ranges.csv"));
    const auto rows = rangesAtHalf();
    ASSERT_EQ(writeTableFile(path, TableFileFormat::Csv, rows, report::DocumentInfo{}), QString());

    const QList<QByteArray> lines = contentsOf(path).split('\n');
    ASSERT_EQ(lines.size(), 27); // the header, 25 ranges, and the empty text after the last line break
    EXPECT_EQ(lines.front(), "status,revenue,elasticity,range,range_name,range_income,burden,burden_text,tax_rate,"
                             "average_tax_rate,progressivity,progressivity_hppm,progressivity_text,redistribution,"
                             "redistribution_hppm,redistribution_text,bound,tax_exceeds_income,revenue_input,"
                             "elasticity_input,range_input");
    EXPECT_TRUE(lines.back().isEmpty());
    for (std::size_t p = 0; p < rows.size(); ++p) {
        const QList<QByteArray> fields = lines.at(static_cast<qsizetype>(p) + 1).split(',');
        ASSERT_EQ(fields.size(), 21) << p;
        EXPECT_EQ(fields.at(3).toStdString(), std::to_string(p + 1));
        EXPECT_EQ(fields.at(7).toStdString(), rows[p].estimation->BurdenText);
    }
    // The first and last ranges carry the bound signs of the engine's text, "<" for range 1 and
    // ">" for range 25, kept as written in burden_text.
    EXPECT_EQ(lines.at(1).split(',').at(7), "<67.");
    EXPECT_EQ(lines.at(25).split(',').at(7), ">7782.");
}

TEST(TableFiles, JsonIsOneDocumentWithTheInputsAndEveryRow) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ranges.json"));
    const auto rows = rangesAtHalf();
    // The DocumentInfo pairs are expected back as the "inputs" object of the file.
    ASSERT_EQ(writeTableFile(path, TableFileFormat::Json, rows,
                             report::DocumentInfo{{{"revenue", "100"}, {"elasticity", "0.5"}}}),
              QString());

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(contentsOf(path), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject top = document.object();
    EXPECT_EQ(top.value(QStringLiteral("inputs")).toObject().value(QStringLiteral("elasticity")).toString(),
              QStringLiteral("0.5"));
    const QJsonArray written = top.value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(written.size(), 25);
    for (std::size_t p = 0; p < rows.size(); ++p) {
        const QJsonObject row = written.at(static_cast<qsizetype>(p)).toObject();
        // Rows hold only the named columns, with no id key added by the JSON writer.
        EXPECT_FALSE(row.contains(QStringLiteral("id")));
        EXPECT_EQ(row.value(QStringLiteral("burden_text")).toString().toStdString(),
                  rows[p].estimation->BurdenText);
    }
}

// A chart stand-in: what is drawn does not matter, its size and ratio do.
class SmallWidget : public QWidget {
public:
    // The fixed size makes the PNG size predictable. The accessible name and description are what
    // the SVG test expects as its title and desc.
    SmallWidget() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Tax rate (%)"), this));
        setFixedSize(160, 90);
        setAccessibleName(QStringLiteral("Tax rate by income range"));
        setAccessibleDescription(QStringLiteral("From 0.1 % to 9.9 %"));
    }
};

TEST(ChartFiles, PngHasTheWidgetsSizeAtItsPixelRatio) {
    const QTemporaryDir folder;
    SmallWidget chart;
    const QString path = folder.filePath(QStringLiteral("chart.png"));
    ASSERT_EQ(writeChartFile(chart, path, ChartFileFormat::Png), QString());

    const QImage image(path, "PNG");
    ASSERT_FALSE(image.isNull());
    // At a pixel ratio of 2, the 160 × 90 widget gives a 320 × 180 image.
    EXPECT_EQ(image.size(), chart.size() * chart.devicePixelRatio());
}

TEST(ChartFiles, SvgIsADocumentWithTheChartsNameAndDescription) {
    const QTemporaryDir folder;
    SmallWidget chart;
    const QString path = folder.filePath(QStringLiteral("chart.svg"));
    ASSERT_EQ(writeChartFile(chart, path, ChartFileFormat::Svg), QString());

    const QByteArray svg = contentsOf(path);
    // The file must open with an XML declaration, not just contain an svg element.
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(100).toStdString();
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("<title>Tax rate by income range</title>"));
    EXPECT_TRUE(svg.contains("<desc>From 0.1 % to 9.9 %</desc>"));
}

// Every way of writing a file, so that each failure is tried on each.
using Export = std::function<QString(const QString& path)>;

// The list is built once. The table writers rebuild the full 19 × 25 grid on each call, and each
// chart writer makes its own widget.
const std::vector<std::pair<const char*, Export>>& exports() {
    static const std::vector<std::pair<const char*, Export>> all = {
        {"csv",
         [](const QString& path) {
             return writeTableFile(path, TableFileFormat::Csv, export_test::wholeGridRows(),
                                   report::DocumentInfo{});
         }},
        {"json",
         [](const QString& path) {
             return writeTableFile(path, TableFileFormat::Json, export_test::wholeGridRows(),
                                   report::DocumentInfo{});
         }},
        {"png",
         [](const QString& path) {
             SmallWidget chart;
             return writeChartFile(chart, path, ChartFileFormat::Png);
         }},
        {"svg",
         [](const QString& path) {
             SmallWidget chart;
             return writeChartFile(chart, path, ChartFileFormat::Svg);
         }},
    };
    return all;
}

// A folder where saving fails, and the file the user asked for in it.
struct Failure {
    // The folder whose listing must be the same before and after each write.
    QString folder;
    QString path;
    // When this is not empty, the test is skipped with this text as the reason.
    QString skipped; // why this machine cannot make the failure
};

// A small file system of its own in the folder, filled to the last byte.
// Only root can mount one, and only where the kernel lets it.
class FullDisk {
public:
    // The tmpfs is mounted only on Linux as effective root. Elsewhere, mounted_ stays false and
    // the test skips. The filler is written unbuffered in 1 KiB blocks until a write returns 0 or
    // −1, so the 64 KiB file system ends up full.
    explicit FullDisk(const QString& folder) : folder_(QFile::encodeName(folder)) {
#ifdef __linux__
        mounted_ = geteuid() == 0 && ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=64k") == 0;
#endif
        QFile filler(folder + QStringLiteral("/filler"));
        if (mounted_ && filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray block(1024, 'x');
            while (filler.write(block) > 0) {
            }
        }
    }
    // MNT_DETACH lets the unmount go through even if something still holds the mount.
    ~FullDisk() {
#ifdef __linux__
        if (mounted_) {
            ::umount2(folder_.constData(), MNT_DETACH);
        }
#endif
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    [[nodiscard]] bool mounted() const { return mounted_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

struct FailureCase {
    const char* name;
    // This builds the folders under the temporary root before any export runs.
    std::function<Failure(const QTemporaryDir&)> make;
    // When true, the test mounts and fills a small file system over the failure's folder.
    bool fullDisk = false;
};

// The case's name rather than its bytes in the test's description.
void PrintTo(const FailureCase& given, std::ostream* out) { *out << given.name; }

class Failures : public testing::TestWithParam<FailureCase> {};

TEST_P(Failures, SayWhatFailedWhereAndLeaveNothingBehind) {
    const QTemporaryDir root;
    // The case's folders exist from here on. The listings below compare against them as made.
    const Failure failure = GetParam().make(root);
    if (!failure.skipped.isEmpty()) {
        GTEST_SKIP() << failure.skipped.toStdString();
    }
    // Declared after root, disk is destroyed first, so the mount is gone before the temporary
    // folder is removed. Its filler file is already in the folder when "before" is listed.
    std::unique_ptr<FullDisk> disk;
    if (GetParam().fullDisk) {
        disk = std::make_unique<FullDisk>(failure.folder);
        if (!disk->mounted()) {
            GTEST_SKIP() << "no small file system can be mounted here (it needs root and tmpfs)";
        }
    }
    const auto entries = [&] {
        // Hidden entries are listed too, so a leftover dot-named partial file would also show up
        // as a difference.
        return QDir(failure.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    for (const auto& [format, write] : exports()) {
        const QStringList before = entries();
        const QString message = write(failure.path);
        // The message must name the failing path in the platform's own separators.
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(failure.path)))
            << format << ": " << message.toStdString();
        EXPECT_EQ(entries(), before) << format;
    }
}

// The mkdir result is not checked. A folder that fails to appear surfaces later as a failed or
// different write.
QString makeFolder(const QTemporaryDir& root, const QString& name) {
    QDir(root.path()).mkdir(name);
    return root.filePath(name);
}

INSTANTIATE_TEST_SUITE_P(
    Places, Failures,
    testing::Values(FailureCase{"folder_chosen",
                                [](const QTemporaryDir& root) {
                                    // The target path is an existing folder, so no file can be
                                    // created under that name.
                                    return Failure{root.path(), makeFolder(root, QStringLiteral("chosen")), {}};
                                }},
                    FailureCase{
                        "missing_folder",
                        [](const QTemporaryDir& root) {
                            // The parent folder "missing" is never created.
                            return Failure{root.path(), root.filePath(QStringLiteral("missing/table")), {}};
                        }},
                    FailureCase{"no_permission",
                                [](const QTemporaryDir& root) {
                                    const QString folder = makeFolder(root, QStringLiteral("locked"));
                                    // Owner read and execute without write, so no file can be
                                    // created in it. Root ignores these bits, hence the skip.
                                    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                                    return Failure{folder, folder + QStringLiteral("/table"),
                                                   geteuid() == 0
                                                       ? QStringLiteral("root may write into any folder")
                                                       : QString()};
                                }},
                    FailureCase{"full_disk",
                                [](const QTemporaryDir& root) {
                                    // The folder starts empty. The test then mounts the full tmpfs
                                    // over it.
                                    const QString folder = makeFolder(root, QStringLiteral("small"));
                                    return Failure{folder, folder + QStringLiteral("/table"), {}};
                                },
                                true}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace levora::distribution_ui
