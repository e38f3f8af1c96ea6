// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "controls/cImageList.h"
#include "controls/mAlphaIcon.h"
#include "controls/mUxThemeSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDataStream>
#include <QDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The main window's command strip: seven 16 x 16 images on magenta, each a coloured square
// (at `side` pixels a picture: the same drawn larger).
QImage CommandStrip(int side = 16) {
    // For the default side of 16 the strip is 7 x 16 = 112 pixels wide and 16 high, which is the
    // width the cutting test later expects back from ImagePictureStrip.
    QImage strip(7 * side, side, QImage::Format_RGB888);
    // Magenta fills whatever the squares leave uncovered, so the 3-pixel border of every cell,
    // including its corner pixel (0,0), is magenta and can be masked out.
    strip.fill(QColor(255, 0, 255));
    QPainter painter(&strip);
    // Scaling the painter lets the loop below keep drawing in 16-pixel units at any side: at side
    // 32 the square drawn at 3..13 lands at 6..26, so each cell's centre pixel still holds the
    // square's colour.
    painter.scale(side / 16.0, side / 16.0);
    // Hues step by 50, so the square in cell 3 has hue 150; the sharper-drawing tests compare
    // centre pixels against QColor::fromHsv(150, 200, 200) for that reason.
    for (int i = 0; i < 7; ++i) painter.fillRect(i * 16 + 3, 3, 10, 10, QColor::fromHsv(i * 50, 200, 200));
    return strip;
}

// A second Create is expected to discard the list it had: the handle changes, the old handle no
// longer maps back to the object, and the seven images added in between are gone.
TEST(ImageList, HasAHandleOnlyOnceCreated) {
    cImageList list;
    // Before Create there is no underlying list, so the handle reads 0.
    EXPECT_EQ(list.hIml(), 0);
    ASSERT_TRUE(list.Create());
    const qintptr first = list.hIml();
    EXPECT_NE(first, 0);
    EXPECT_EQ(cImageList::FromHandle(first), &list);
    list.AddFromHandle(CommandStrip());
    ASSERT_TRUE(list.Create());
    EXPECT_NE(list.hIml(), first);
    EXPECT_EQ(cImageList::FromHandle(first), nullptr);
    EXPECT_EQ(list.ImageCount(), 0);
}

TEST(ImageList, CutsTheCommandStripIntoSevenImagesWithMagentaTransparent) {
    cImageList list;
    list.setColourDepth(24);
    ASSERT_TRUE(list.Create());
    // The default mask colour is expected to make each cell's magenta corner transparent while the
    // square at its centre stays opaque, for all seven 16 x 16 images cut from the strip.
    ASSERT_TRUE(list.AddFromHandle(CommandStrip(), cImageList::Bitmap, {}, OleColors::Default));
    ASSERT_EQ(list.ImageCount(), 7);
    for (int i = 0; i < 7; ++i) {
        const QImage image = list.ItemPicture(i).toImage();
        EXPECT_EQ(image.size(), QSize(16, 16));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << i;
        EXPECT_EQ(qAlpha(image.pixel(8, 8)), 255) << i;
    }
    // The picture strip lays the images side by side again: 7 images x 16 pixels = 112.
    EXPECT_EQ(list.ImagePictureStrip().width(), 112);
}

// At 1.5 and 2 times the scale the pictures come from the larger drawings, not blown up.
TEST(ImageList, GivesTheSharperDrawingsForMorePixelsPerPoint) {
    cImageList list;
    ASSERT_TRUE(list.Create());
    ASSERT_TRUE(list.AddFromHandle(CommandStrip()));
    // Sharper strips are accepted in either order, 48 before 32; a 16-pixel strip is refused
    // because it is no larger than the base images.
    ASSERT_TRUE(list.AddSharper(CommandStrip(48)));
    ASSERT_TRUE(list.AddSharper(CommandStrip(32)));
    EXPECT_FALSE(list.AddSharper(CommandStrip(16)));  // no sharper than what there is
    struct Case {
        qreal scale;
        int pixels;
    };
    // The expected sizes pick the smallest drawing with at least scale x 16 pixels, else the
    // largest: 1.25 needs 20 and gets 32, 2 needs 32 and gets 32, 2.5 needs 40 and gets 48, and 4
    // needs 64 and falls back to 48.
    for (const Case& c : {Case{1, 16}, Case{1.25, 32}, Case{1.5, 32}, Case{2, 32}, Case{2.5, 48}, Case{4, 48}}) {
        const QPixmap picture = list.ItemPicture(3, c.scale);
        EXPECT_EQ(picture.width(), c.pixels) << c.scale;
        // Whatever pixel count is picked, the device-independent width stays 16, so the picture
        // takes the same space in layout at every scale.
        EXPECT_DOUBLE_EQ(picture.deviceIndependentSize().width(), 16) << c.scale;
        const QImage image = picture.toImage();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << c.scale;  // magenta made transparent
        // Image 3's square has hue 150 at every size, so its centre pixel matching shows that the
        // drawing of the right image was taken.
        EXPECT_EQ(image.pixelColor(c.pixels / 2, c.pixels / 2).rgb(), QColor::fromHsv(150, 200, 200).rgb()) << c.scale;
    }
    // Removing an image takes its larger drawings with it.
    ASSERT_TRUE(list.RemoveImage(0));
    // After image 0 is removed, old image 3 sits at index 2, and the centre (16,16) of its
    // 32-pixel drawing must still be hue 150, so the larger drawings shift down along with the
    // base images.
    EXPECT_EQ(list.ItemPicture(2, 2).toImage().pixelColor(16, 16).rgb(), QColor::fromHsv(150, 200, 200).rgb());
}

// A strip given for later is read when a scale above 1 first needs it, never at 1, and belongs
// to the images as they were when it was given.
TEST(ImageList, ReadsASharperStripGivenForLaterOnlyWhenItIsNeeded) {
    cImageList list;
    ASSERT_TRUE(list.Create());
    ASSERT_TRUE(list.AddFromHandle(CommandStrip()));
    int reads = 0;
    // The reader counts its calls so the test can see exactly when the deferred strip is read.
    list.AddSharperLater([&] {
        ++reads;
        return CommandStrip(32);
    });
    // Scale 1 and the default scale both give the 16-pixel base image without calling the reader.
    EXPECT_EQ(list.ItemPicture(3, 1).width(), 16);
    EXPECT_EQ(list.ItemPicture(3).width(), 16);
    EXPECT_EQ(reads, 0);
    // The first request at scale 2 reads the strip; the next request, for a different image,
    // reuses what was read, so the count stays at 1.
    EXPECT_EQ(list.ItemPicture(3, 2).width(), 32);
    EXPECT_EQ(list.ItemPicture(4, 2).width(), 32);
    EXPECT_EQ(reads, 1);

    cImageList moved;
    ASSERT_TRUE(moved.Create());
    ASSERT_TRUE(moved.AddFromHandle(CommandStrip()));
    moved.AddSharperLater([] { return CommandStrip(32); });
    // The image is removed before the deferred strip has ever been read, so the drawings have to
    // be matched to the images as they stood when the reader was given.
    ASSERT_TRUE(moved.RemoveImage(0));
    // Image 2 was image 3 when the strip was given: its drawing, not image 2's.
    EXPECT_EQ(moved.ItemPicture(2, 2).toImage().pixelColor(16, 16).rgb(),
              list.ItemPicture(3, 2).toImage().pixelColor(16, 16).rgb());
    // Image 2 of the first list is a different hue (100), so this check tells the moved drawing
    // apart from the one the position would otherwise give.
    EXPECT_NE(moved.ItemPicture(2, 2).toImage().pixelColor(16, 16).rgb(),
              list.ItemPicture(2, 2).toImage().pixelColor(16, 16).rgb());
}

TEST(ImageList, AnExplicitMaskColourIsAnOleColour) {
    // The whole strip is green apart from one red pixel at (5,5), so only that pixel can match a
    // red mask colour.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(QColor(0, 128, 0));
    strip.setPixel(5, 5, qRgb(255, 0, 0));
    cImageList list;
    list.Create();
    // Read as Qt's 0xRRGGBB this value would be blue, a colour absent from the strip, so a
    // transparent (5,5) and an opaque (0,0) show that the OLE byte order was used.
    list.AddFromHandle(strip, cImageList::Bitmap, {}, 0x0000FF);  // red in the low byte
    const QImage image = list.ItemPicture(0).toImage();
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255);
}

TEST(ImageList, AMaskColourGivenAsASystemColourIsThePalettesColour) {
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    QImage strip(16, 16, QImage::Format_RGB32);
    strip.fill(face);
    // Flipping every bit of the red channel always yields a pixel that differs from the face
    // colour, so exactly one pixel escapes the mask.
    strip.setPixel(5, 5, qRgb(face.red() ^ 0xFF, face.green(), face.blue()));
    cImageList list;
    list.Create();
    list.AddFromHandle(strip, cImageList::Bitmap, {}, OleColors::SystemFlag | 15);  // the button face
    const QImage image = list.ItemPicture(0).toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 255);
    // A system colour the palette does not know falls back to the top-left pixel.
    list.AddFromHandle(strip, cImageList::Bitmap, {}, OleColors::SystemFlag | 99);
    EXPECT_EQ(qAlpha(list.ItemPicture(1).toImage().pixel(0, 0)), 0);
}

TEST(ImageList, KeysNameTheFirstNewImageAndPlaceLaterOnes) {
    cImageList list;
    list.Create();
    // The strip adds seven images, but the key names only the first of them; the second stays
    // unkeyed.
    EXPECT_TRUE(list.AddFromHandle(CommandStrip(), cImageList::Bitmap, "open"));
    EXPECT_EQ(list.ItemIndex("open"), 0);
    EXPECT_EQ(list.ItemKey(1), "");
    QPixmap red(16, 16);
    red.fill(Qt::red);
    // Placing the new image after "open" inserts it at index 1, shifting the strip's other six up,
    // for eight images in all.
    EXPECT_TRUE(list.AddFromHandle(QIcon(red), cImageList::Icon, "red", OleColors::Default, "open"));
    EXPECT_EQ(list.ItemIndex("red"), 1);
    EXPECT_EQ(list.ImageCount(), 8);
    // A placing key that does not exist fails and adds nothing; the count of 9 after the next add
    // confirms this.
    EXPECT_FALSE(list.AddFromHandle(QIcon(red), cImageList::Icon, "x", OleColors::Default, "unknown"));
    EXPECT_TRUE(list.AddFromHandle(QIcon(red), cImageList::Icon, "open"));  // key taken: not stored
    EXPECT_EQ(list.ItemIndex("open"), 0);
    EXPECT_EQ(list.ImageCount(), 9);
    EXPECT_TRUE(list.RemoveImage(1));
    EXPECT_FALSE(list.KeyExists("red"));
    // After swapping images 0 and 1, "open" is still expected to resolve to index 0.
    EXPECT_TRUE(list.SwapOrCopyImage(0, 1));
    EXPECT_EQ(list.ItemIndex("open"), 0);
}

TEST(ImageList, WithoutAListOrAnImageNothingIsAdded) {
    cImageList list;
    // Adding before Create fails because there is no list yet.
    EXPECT_FALSE(list.AddFromHandle(CommandStrip()));
    list.Create();
    EXPECT_FALSE(list.AddFromHandle(QImage()));
    // Index 3 holds no image in this empty list, so a null picture comes back.
    EXPECT_EQ(list.ItemPicture(3).isNull(), true);
}

TEST(ImageList, TranslatesColours) {
    // The OLE colour 0xFF0000 has its high byte in blue, so it translates to pure blue.
    EXPECT_EQ(cImageList::TranslateColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(cImageList::TranslateColor(0x80000008), QApplication::palette().color(QPalette::Text));
    EXPECT_GT(cImageList::SystemColourDepth(), 0);
}

TEST(ThemeSupport, IsThereOnceAndFixesOnlyGraphicalButtons) {
    // A second InitThemeSupport call must leave the style exactly as the first call set it, and
    // that style is not the plain "windows" one.
    EXPECT_TRUE(mUxThemeSupport::IsComCtl6Loaded());
    mUxThemeSupport::InitThemeSupport();
    const QString style = QApplication::style()->name();
    mUxThemeSupport::InitThemeSupport();
    EXPECT_EQ(QApplication::style()->name(), style);
    EXPECT_NE(style.toLower(), "windows");

    QDialog dialog;
    auto* ok = new QPushButton("OK", &dialog);
    auto* check = new QCheckBox("Associate", &dialog);
    check->move(0, 40);
    dialog.resize(200, 100);
    const QImage before = dialog.grab().toImage();
    // For a dialog with only a plain button and a check box, fixing reports success and the
    // grabbed image stays pixel for pixel the same.
    EXPECT_TRUE(mUxThemeSupport::FixThemeSupport(&dialog));
    EXPECT_EQ(dialog.grab().toImage(), before);

    QPixmap picture(16, 16);
    picture.fill(Qt::blue);
    // A Style property of 1 together with a Picture property gives the button an icon; the check
    // box, lacking both properties, stays without one.
    ok->setProperty("Style", 1);
    ok->setProperty("Picture", picture);
    EXPECT_TRUE(mUxThemeSupport::FixThemeSupport(&dialog));
    EXPECT_FALSE(ok->icon().isNull());
    EXPECT_TRUE(check->icon().isNull());
}

// Writes an .ico with PNG images of the given sizes.
void WriteIcon(const QString& path, const QList<int>& sizes) {
    QByteArray directory, images;
    QByteArray header;
    QDataStream h(&header, QIODevice::WriteOnly);
    h.setByteOrder(QDataStream::LittleEndian);
    // The ICO header is a reserved zero, the type 1 for icons, then the number of images.
    h << quint16(0) << quint16(1) << quint16(sizes.size());
    // Image data begins after the 6-byte header and a 16-byte directory entry per image: for four
    // sizes that is 6 + 64 = 70.
    quint32 offset = 6 + 16 * quint32(sizes.size());
    QDataStream d(&directory, QIODevice::WriteOnly);
    d.setByteOrder(QDataStream::LittleEndian);
    for (int size : sizes) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Each size a red of its own, to tell which one was taken.
        painter.fillRect(1, 1, size - 2, size - 2, QColor(size % 256, 80, 200));
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // Each 16-byte entry holds width and height (0 meaning 256), colour count, a reserved
        // byte, 1 plane, 32 bits per pixel, the PNG's byte length and its offset.
        d << quint8(size == 256 ? 0 : size) << quint8(size == 256 ? 0 : size) << quint8(0) << quint8(0) << quint16(1)
          << quint16(32) << quint32(png.size()) << offset;
        // Offsets advance by each PNG's length, so the images follow one another directly after
        // the directory.
        offset += quint32(png.size());
        images += png;
    }
    testing_support::WriteFile(path, header + directory + images);
}

TEST(WindowIcon, IsSetAtTheLargeAndSmallSizesOnTheWindowAndItsOwner) {
    QTemporaryDir dir;
    const QString path = dir.filePath("program.ico");
    WriteIcon(path, {16, 24, 32, 48});
    QWidget owner;
    QWidget window(&owner, Qt::Window);
    // With true the owner is expected to receive an icon as well, and the window's icon must offer
    // both 32 and 16.
    mAlphaIcon::SetWindowIcon(&window, path, true);
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_FALSE(owner.windowIcon().isNull());
    // The corner pixel drawn transparent stays transparent, so the image's alpha survives loading.
    EXPECT_EQ(qAlpha(window.windowIcon().pixmap(QSize(32, 32)).toImage().pixel(0, 0)), 0);

    QWidget other;
    // For a missing file the window either has no icon sizes at all or shows the application's own
    // icon.
    mAlphaIcon::SetWindowIcon(&other, dir.filePath("missing.ico"), false);
    EXPECT_TRUE(other.windowIcon().availableSizes().isEmpty() ||
                other.windowIcon().cacheKey() == QApplication::windowIcon().cacheKey());
}

TEST(WindowIcon, TakesTheImageThatFitsBestAndReadsEveryKindOfIconFile) {
    QTemporaryDir dir;
    // The helper gives the red value at the centre of the icon asked for at that side, or -1 when
    // the pixmap is not exactly that size.
    const auto redAtCentre = [](const QWidget& window, int side) {
        const QImage image = window.windowIcon().pixmap(QSize(side, side)).toImage();
        return image.size() == QSize(side, side) ? qRed(image.pixel(side / 2, side / 2)) : -1;
    };
    // No 32: the large picture is the 48 made smaller, not the 24 made larger.
    const QString gap = dir.filePath("gap.ico");
    // The directory is deliberately unsorted, so the choice cannot depend on image order.
    WriteIcon(gap, {24, 48, 16});
    QWidget window;
    mAlphaIcon::SetWindowIcon(&window, gap, false);
    // Asked for 32, the expected red is 48: the larger 48 image scaled down wins over enlarging
    // the 24.
    EXPECT_EQ(redAtCentre(window, 32), 48);
    EXPECT_EQ(redAtCentre(window, 16), 16);
    // Only smaller ones: the largest of them.
    const QString small = dir.filePath("small.ico");
    WriteIcon(small, {16, 24});
    QWidget fromSmall;
    mAlphaIcon::SetWindowIcon(&fromSmall, small, false);
    EXPECT_EQ(redAtCentre(fromSmall, 32), 24);

    // Bitmaps rather than PNG images: read by Qt's reader, as before.
    QImage bitmap(32, 32, QImage::Format_ARGB32);
    bitmap.fill(QColor(200, 10, 10));
    const QString bitmaps = dir.filePath("bitmaps.ico");
    // Qt's own ICO writer stores a bitmap image, which tests the path for files without PNG data.
    ASSERT_TRUE(bitmap.save(bitmaps, "ICO"));
    QWidget fromBitmaps;
    mAlphaIcon::SetWindowIcon(&fromBitmaps, bitmaps, false);
    EXPECT_EQ(redAtCentre(fromBitmaps, 32), 200);

    // Cut short, in its directory and in its one image: no icon, nothing read beyond the end.
    const QString one = dir.filePath("one.ico");
    WriteIcon(one, {16});
    // 21 bytes ends inside the only 16-byte directory entry, which runs to byte 22; 34 keeps the
    // whole entry but only 12 bytes of the PNG it points to. An unchanged cache key shows the icon
    // was left untouched.
    for (const int length : {6 + 15, 6 + 16 + 12}) {
        const QString cut = dir.filePath("cut.ico");
        testing_support::WriteFile(cut, testing_support::ReadFile(one).left(length));
        QWidget fromCut;
        const qint64 before = fromCut.windowIcon().cacheKey();
        mAlphaIcon::SetWindowIcon(&fromCut, cut, false);
        EXPECT_EQ(fromCut.windowIcon().cacheKey(), before) << length;
    }
}

}  // namespace
