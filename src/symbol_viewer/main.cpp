/*
 * Sets up large heap pages before the viewer starts, then returns the viewer's exit code.
 */
#include "core/foundation/program/large_heap_pages.h"
#include "symbol_viewer/program.h"

int main(int argc, char** argv)
{
    quimbel::useLargeHeapPages(argv);
    return quimbel::ombrix::run(argc, argv);
}
