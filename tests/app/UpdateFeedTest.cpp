// Copyright (c) 2026 The Dropshade authors
// SPDX-License-Identifier: MIT
#include "app/UpdateFeed.h"

#include "support/Appcast.h"

#include <gtest/gtest.h>

namespace dropshade {
namespace {

QStringList versionsOf(const QByteArray& document) {
    const auto feed = UpdateFeed::parse(document);
    if (!feed)
        return {QStringLiteral("malformed")};
    QStringList versions;
    for (const UpdateItem& item : feed->items)
        versions.append(item.version.text());
    return versions;
}

QStringList versionsOfItem(const QByteArray& elements) {
    return versionsOf(appcast("<item>" + elements + "</item>"));
}

const QByteArray page = "<link>https://dropshade.example/</link>";
const QByteArray one = "<sparkle:version>1</sparkle:version>";
const QStringList malformed{QStringLiteral("malformed")};

TEST(UpdateFeed, GivesVersionPageAndPlainNotesOfAnItem) {
    const auto feed = UpdateFeed::parse(appcast(appcastItem("1.2.3")));
    ASSERT_TRUE(feed);
    ASSERT_EQ(feed->items.size(), 1U);
    EXPECT_EQ(feed->items[0].version.text(), QStringLiteral("1.2.3"));
    EXPECT_EQ(feed->items[0].downloadPage, QUrl(QStringLiteral("https://dropshade.example/1.2.3")));
    EXPECT_EQ(feed->items[0].notes, QStringLiteral("New in 1.2.3"));
}

TEST(UpdateFeed, FindsTheNewestWhereverItStands) {
    const auto feed = UpdateFeed::parse(
        appcast(appcastItem("1.9") + appcastItem("1.10") + appcastItem("1.10-rc.1")));
    ASSERT_TRUE(feed && feed->newest());
    EXPECT_EQ(feed->newest()->version.text(), QStringLiteral("1.10"));
}

TEST(UpdateFeed, MayBeEmpty) {
    for (const QByteArray& document :
         {appcast(""), QByteArray("<rss/>"), QByteArray("<rss><channel/></rss>")}) {
        const auto feed = UpdateFeed::parse(document);
        ASSERT_TRUE(feed) << document.toStdString();
        EXPECT_EQ(feed->newest(), nullptr);
    }
}

TEST(UpdateFeed, ReadsTheVersionWhereverAppcastsHaveIt) {
    const QStringList two{QStringLiteral("2")};
    EXPECT_EQ(versionsOfItem(page + "<sparkle:version> 2\n</sparkle:version>"), two);
    EXPECT_EQ(versionsOfItem(page + "<enclosure url='https://x.example/' sparkle:version='2'/>"),
              two);
    EXPECT_EQ(
        versionsOfItem("<enclosure sparkle:version='7' sparkle:shortVersionString='2'/>" + page),
        two);
    EXPECT_EQ(
        versionsOfItem(page + one + "<sparkle:shortVersionString>2</sparkle:shortVersionString>"),
        two);
}

TEST(UpdateFeed, LeavesOutItemsWithoutAVersion) {
    EXPECT_EQ(versionsOfItem(page), QStringList());
    EXPECT_EQ(versionsOfItem(page + "<sparkle:version>newest</sparkle:version>"), QStringList());
    EXPECT_EQ(versionsOfItem(page + "<version>1</version>"), QStringList());
}

TEST(UpdateFeed, LeavesOutItemsWithoutASafePage) {
    for (const char* link :
         {"", "http://dropshade.example/", "file:///etc/passwd", "javascript:alert(1)", "https://",
          "/page", "https://user:secret@dropshade.example/", "https://user@dropshade.example/",
          "ftp://x.example/", "https://exa mple/", "HTTPS//x"})
        EXPECT_EQ(versionsOfItem(one + "<link>" + link + "</link>"), QStringList()) << link;
    EXPECT_EQ(versionsOfItem(one), QStringList());
    EXPECT_EQ(versionsOfItem(one + "<enclosure url='https://dropshade.example/x.deb'/>"),
              QStringList());
    EXPECT_EQ(versionsOfItem(one + "<link>https://x.example/" + QByteArray(3000, 'a') + "</link>"),
              QStringList());
    EXPECT_EQ(versionsOfItem(one + "<link> https://x.example/ </link>").size(), 1);
}

TEST(UpdateFeed, IgnoresElementsOfOtherVocabularies) {
    EXPECT_EQ(
        versionsOfItem("<x:link xmlns:x='urn:x'>http://evil.example/</x:link>" + page + one).size(),
        1);
    EXPECT_EQ(versionsOfItem("<a><link>http://evil.example/</link></a>" + page + one).size(), 1);
}

TEST(UpdateFeed, IsNothingForWhatIsNoFeed) {
    for (const char* document :
         {"", "hello", "<html><body>Not found</body></html>", "<rss>", "<rss></channel>",
          "{\"items\":[]}", "<rss><channel><item></channel></rss>", "<rss/>trailing",
          "<rss/><rss/>", "<rss>&unknown;</rss>", "\xff\xfe\x00", "<x:rss xmlns:x='urn:x'/>"})
        EXPECT_EQ(versionsOf(document), malformed) << document;
}

TEST(UpdateFeed, IsNothingWhenItBreaksOffAnywhere) {
    const QByteArray document = appcast(appcastItem("1.2.3")).trimmed();
    for (qsizetype size = 0; size < document.size(); ++size)
        EXPECT_EQ(versionsOf(document.first(size)), malformed) << size;
}

TEST(UpdateFeed, TakesNoDocumentType) {
    EXPECT_EQ(versionsOf("<!DOCTYPE rss><rss/>"), malformed);
    EXPECT_EQ(versionsOf("<!DOCTYPE rss [<!ENTITY a SYSTEM 'file:///etc/passwd'>]><rss>&a;</rss>"),
              malformed);
    QByteArray bomb = "<!DOCTYPE rss [<!ENTITY a0 'aaaaaaaaaa'>";
    for (int level = 1; level < 12; ++level) {
        const QByteArray below = "&a" + QByteArray::number(level - 1) + ";";
        bomb += "<!ENTITY a" + QByteArray::number(level) + " '" + below.repeated(10) + "'>";
    }
    EXPECT_EQ(versionsOf(bomb + "]><rss><channel><item>&a11;</item></channel></rss>"), malformed);
}

TEST(UpdateFeed, SurvivesDepth) {
    const int depth = 100'000;
    const QByteArray deep = QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    EXPECT_EQ(versionsOfItem(page + one + "<description>x" + deep + "</description>").size(), 1);
    EXPECT_EQ(versionsOfItem(page + one + deep).size(), 1);
    EXPECT_EQ(versionsOf(QByteArray("<rss>").repeated(depth)), malformed);
}

TEST(UpdateFeed, ReadsAMebibyteAndNoMore) {
    const QByteArray frame = appcast(appcastItem("1"));
    const QByteArray exact = frame + QByteArray(UpdateFeed::mostBytes - frame.size(), '\n');
    EXPECT_EQ(versionsOf(exact).size(), 1);
    EXPECT_NE(versionsOf(exact), malformed);
    EXPECT_EQ(versionsOf(exact + '\n'), malformed);
}

} // namespace
} // namespace dropshade
