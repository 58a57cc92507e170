// Usage: node --liftoff-only convert.js to-dwg|to-dxf INPUT OUTPUT
// On failure, the last line of the error output says why and no output file is left.
// `convert.js check` only makes sure that the changes made to the libraries still fit them.
import { webcrypto } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

globalThis.crypto ??= webcrypto; // Node 18 lacks it.

const modules = { 'to-dwg': './to_dwg.js', 'to-dxf': './to_dxf.js' };
const [direction, input, output] = process.argv.slice(2);

try {
    if (direction === 'check') {
        await Promise.all(Object.values(modules).map((module) => import(module)));
    } else {
        await run();
    }
} catch (error) {
    console.error(error?.message ?? String(error));
    process.exitCode = 1;
}

async function run() {
    if (!Object.hasOwn(modules, direction) || !output)
        throw new Error('usage: convert.js to-dwg|to-dxf INPUT OUTPUT');
    const { convert } = await import(modules[direction]);
    writeFileSync(output, await convert(readFileSync(input)));
}
