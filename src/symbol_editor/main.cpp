/*
 * Sets up large heap pages before the program runs, then returns its exit code.
 */
#include "core/foundation/program/large_heap_pages.h"
#include "symbol_editor/program.h"

int main(int argc, char** argv)
{
    quimbel::useLargeHeapPages(argv);
    return quimbel::plenor::run(argc, argv);
}
