/*
 * Starts the program, setting up the heap pages before run() builds the application.
 */
#include "core/foundation/program/large_heap_pages.h"
#include "macro_importer/program.h"

int main(int argc, char** argv)
{
    quimbel::useLargeHeapPages(argv);
    return quimbel::bravik::run(argc, argv);
}
