#include "support/TestMain.h"

#include "platform/FrameMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

class FrameMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Every page of the block has its memory afterwards, whatever the block's size and
    // alignment, and nothing around it is touched.
    void populateGivesEveryPageOfTheBlockItsMemory()
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        struct Case
        {
            size_t offset;
            size_t bytes;
        };
        const Case cases[] = {{0, 1}, {1, page - 1}, {page - 3, 7}, {17, 6 * 1024 * 1024 + 5}, {0, 3 * page}};
        for (const Case &c : cases) {
            // A fresh mapping with a page of margin on both sides: nothing in it is resident yet.
            const size_t pages = (c.offset + c.bytes + page - 1) / page + 2;
            auto *base = static_cast<unsigned char *>(
                mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
            QVERIFY(base != MAP_FAILED);
            std::vector<unsigned char> resident(pages);
            QCOMPARE(mincore(base, pages * page, resident.data()), 0);
            for (unsigned char r : resident)
                QCOMPARE(r & 1, 0);

            unsigned char *block = base + page + c.offset;
            FrameMemory::populate(block, c.bytes);

            QCOMPARE(mincore(base, pages * page, resident.data()), 0);
            const size_t first = (page + c.offset) / page;
            const size_t last = (page + c.offset + c.bytes - 1) / page;
            for (size_t i = 0; i < pages; ++i)
                QVERIFY2(bool(resident[i] & 1) == (i >= first && i <= last),
                         qPrintable(QStringLiteral("case %1+%2, page %3").arg(c.offset).arg(c.bytes).arg(i)));
            munmap(base, pages * page);
        }
    }
};

SKARBO_TEST_MAIN(FrameMemoryTest)
#include "tst_framememory.moc"
