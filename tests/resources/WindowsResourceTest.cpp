/*
 * Checks the resources compiled for Windows: the version record, the main icon and the manifest.
 * The tests take them from compiled(), which builds one shared ResourceFile, and compare them with
 * the constants of VersionRecord, with source images or with files on disk. The icon takes two
 * lookups: the group lists its images with their ids, and each id leads to a separate icon
 * resource, whose bitmap Qt decodes once decodeIconImage has put a header before it.
 */
#include "ByteReader.h"
#include "ImageComparison.h"
#include "ResourceFile.h"
#include "TestPaths.h"
#include "VersionInfo.h"
#include "resources/Version.h"
#include "tests/support/FileBytes.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

const ResourceId iconType{3, {}};
const ResourceId groupIconType{14, {}};
const ResourceId versionType{16, {}};
const ResourceId manifestType{24, {}};
constexpr std::uint16_t italian = 0x0410;
constexpr std::uint16_t windowsLatin1 = 1252;

// The static is built at the first call and shared by the later ones. If its constructor throws,
// it stays unbuilt and the next call tries again.
const ResourceFile& compiled() {
    static const ResourceFile file(TestPaths::compiledResources);
    return file;
}

VersionInfo versionRecord() {
    const std::vector<const Resource*> records = compiled().ofType(versionType);
    // This throws because the fatal assertions of GoogleTest need a function that returns void;
    // the exception ends the test that called.
    if (records.size() != 1) {
        throw std::runtime_error("expected one version record, found " +
                                 std::to_string(records.size()));
    }
    return VersionInfo::parse(records.front()->data);
}

TEST(VersionResource, FixedPartHoldsTheVersionAndTheFileKind) {
    const VersionInfo info = versionRecord();
    constexpr std::uint32_t fixedInfoSignature = 0xFEEF04BD;
    EXPECT_EQ(info.signature, fixedInfoSignature);
    const std::array<std::uint16_t, 4> version{1, 1, 0, 0};
    EXPECT_EQ(info.fileVersion, version);
    EXPECT_EQ(info.productVersion, version);
    EXPECT_EQ(info.fileFlagsMask, 0x3Fu);
    EXPECT_EQ(info.fileFlags, 0u);
    EXPECT_EQ(info.fileOs, 4u);
    EXPECT_EQ(info.fileType, 1u);
    EXPECT_EQ(info.fileSubtype, 0u);
    // Compared element by element, so the two arrays need not have the same type. Only the start
    // of fixedVersion is given, so it must hold at least four numbers.
    EXPECT_TRUE(std::equal(version.begin(), version.end(), VersionRecord::fixedVersion.begin()));
}

TEST(VersionResource, ItalianStringTableHoldsEveryFieldInOrder) {
    const VersionInfo info = versionRecord();
    const std::string company(VersionRecord::companyName);
    const std::string copyright(VersionRecord::legalCopyright);
    EXPECT_FALSE(company.empty());
    EXPECT_FALSE(copyright.empty());
    // Vectors compare in order and by length, so a field that is missing, added or moved fails,
    // and so does text in a field expected to be empty.
    const std::vector<std::pair<std::string, std::string>> fields{
        {"CompanyName", company}, {"FileDescription", ""},       {"FileVersion", "1.1.0.0"},
        {"InternalName", ""},     {"LegalCopyright", copyright}, {"LegalTrademarks", ""},
        {"OriginalFilename", ""}, {"ProductName", "Vantel"},     {"ProductVersion", "1.1"},
        {"Comments", ""},
    };
    // Fatal, because the next lines index the first table.
    ASSERT_EQ(info.stringTables.size(), 1u);
    // The key repeats the translation pair in hex: 0410 is the language and 04E4 is 1252, the code
    // page. The two must change together.
    EXPECT_EQ(info.stringTables[0].first, "041004E4");
    EXPECT_EQ(info.stringTables[0].second, fields);
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> translations{
        {italian, windowsLatin1}};
    EXPECT_EQ(info.translations, translations);
    EXPECT_EQ(VersionRecord::productName, "Vantel");
    EXPECT_EQ(VersionRecord::productVersion, "1.1");
}

struct IconEntry {
    int width = 0;
    int height = 0;
    int colours = 0;
    int planes = 0;
    int bitsPerPixel = 0;
    std::uint32_t bytes = 0;
    std::uint16_t id = 0;
};

// Reads a header of three words, then 14 bytes for each image, so a group of two images takes 6 +
// 2 * 14 = 34 bytes. The reads must keep this order, and the reserved bytes must be read too, or
// each later field would come from the wrong place.
std::vector<IconEntry> iconGroup(const Resource& group) {
    ByteReader reader(group.data);
    reader.word(); // reserved
    if (reader.word() != 1) {
        throw std::runtime_error("the group is not an icon group");
    }
    std::vector<IconEntry> entries(reader.word());
    for (IconEntry& entry : entries) {
        entry.width = reader.byte();
        entry.height = reader.byte();
        entry.colours = reader.byte();
        reader.byte(); // reserved
        entry.planes = reader.word();
        entry.bitsPerPixel = reader.word();
        entry.bytes = reader.dword();
        // A group ends each entry with the two-byte id of an icon resource, where an icon file has
        // a four-byte offset to the bitmap.
        entry.id = reader.word();
    }
    return entries;
}

// Qt reads icon files, not the bare bitmaps of a compiled resource: give the bitmap back the
// header of an icon file that holds it alone.
QImage decodeIconImage(const IconEntry& entry, const std::vector<std::uint8_t>& bitmap) {
    // The file header takes 6 bytes and its single entry 16, so the bitmap starts at byte 22. The
    // constant is written as the entry's offset and must be 32 bits wide, as the stream writes
    // each value at the size of its type.
    constexpr quint32 headersSize = 6 + 16;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(1);
    out << quint8(entry.width) << quint8(entry.height) << quint8(entry.colours) << quint8(0);
    out << quint16(entry.planes) << quint16(entry.bitsPerPixel) << quint32(bitmap.size())
        << headersSize;
    // Raw, because the stream's other ways to write bytes put a length before them.
    out.writeRawData(reinterpret_cast<const char*>(bitmap.data()), static_cast<int>(bitmap.size()));
    return QImage::fromData(file, "ICO");
}

TEST(ProgramIconResource, MainIconHoldsBothImagesInSixteenColours) {
    const Resource* group = compiled().find(groupIconType, {0, "MAINICON"});
    ASSERT_NE(group, nullptr);
    const std::vector<IconEntry> entries = iconGroup(*group);
    // The order counts: the group must list the larger image first.
    const std::vector<int> sides{32, 16};
    ASSERT_EQ(entries.size(), sides.size());
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const IconEntry& entry = entries[i];
        SCOPED_TRACE("image of side " + std::to_string(sides[i]));
        EXPECT_EQ(entry.width, sides[i]);
        EXPECT_EQ(entry.height, sides[i]);
        EXPECT_EQ(entry.colours, 16);
        EXPECT_EQ(entry.planes, 1);
        EXPECT_EQ(entry.bitsPerPixel, 4);
        const Resource* image = compiled().find(iconType, {entry.id, {}});
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->data.size(), entry.bytes);
        const QImage expected = resourceImage(QString("mainicon-%1.xpm").arg(sides[i]));
        EXPECT_EQ(imageDifference(expected, decodeIconImage(entry, image->data)), "");
    }
}

// The cross build has no Qt to make the icon from its images, so it takes the copy in
// resources/windows; the copy must stay the icon made here.
TEST(ProgramIconResource, TheCrossBuildsCopyIsTheIconMadeFromTheImages) {
    const std::filesystem::path made =
        std::filesystem::path(TestPaths::generatedResources) / "vantel.ico";
    const std::filesystem::path copy =
        std::filesystem::path(TestPaths::windowsSources) / "vantel.ico";
    // Comparing inside EXPECT_TRUE keeps the bytes of both icons out of the failure message, which
    // gives the command instead.
    EXPECT_TRUE(readFileAt(copy) == readFileAt(made))
        << "renew the copy: cp " << made << " " << copy;
}

// The loader looks for the program's manifest by its number, in no particular language.
TEST(ManifestResource, TheProgramsManifestIsResourceOneInNoLanguage) {
    const std::vector<const Resource*> manifests = compiled().ofType(manifestType);
    ASSERT_EQ(manifests.size(), 1u);
    EXPECT_EQ(manifests.front()->name, (ResourceId{1, {}}));
    EXPECT_EQ(manifests.front()->language, 0);
    const std::string text(manifests.front()->data.begin(), manifests.front()->data.end());
    EXPECT_EQ(text,
              readFileAt(std::filesystem::path(TestPaths::generatedResources) / "vantel.manifest"));
}

} // namespace
