/*
 * Requests large heap pages before run() starts, then returns its result.
 */
#include "core/foundation/program/large_heap_pages.h"
#include "project_printer/program.h"

int main(int argc, char** argv)
{
    quimbel::useLargeHeapPages(argv);
    return quimbel::tessup::run(argc, argv);
}
