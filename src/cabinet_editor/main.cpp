/*
 * Hands argv to the heap page setting before the program proper runs, and returns its exit code.
 */
#include "cabinet_editor/program.h"
#include "core/foundation/program/large_heap_pages.h"

int main(int argc, char** argv)
{
    quimbel::useLargeHeapPages(argv);
    return quimbel::mokran::run(argc, argv);
}
