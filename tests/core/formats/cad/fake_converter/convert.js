// Stands in for the DWG converter: what it does is chosen by a word in its input.
'use strict';
const fs = require('fs');

const [, , , input, output] = process.argv;
const words = fs.readFileSync(input, 'latin1').split(/\s/);
const megabyte = 1 << 20;
const lineOfNoise = 'x'.repeat(1023) + '\n';

function talk(bytes) {
    for (let written = 0; written < bytes; written += lineOfNoise.length)
        process.stderr.write(lineOfNoise);
}

if (words.includes('hang')) {
    setInterval(() => {}, 1000);
} else if (words.includes('greedy')) {
    // Six hundred megabytes, then done.
    const kept = [];
    for (let piece = 0; piece < 60; ++piece)
        kept.push(Buffer.alloc(10 * megabyte, 1));
    fs.writeFileSync(output, 'AC1032 converted');
} else if (words.includes('fail')) {
    talk(megabyte);
    process.stderr.write('entité inconnue à la ligne 12\n');
    // Ending by itself, so that what is still queued for the pipe is written.
    process.exitCode = 3;
} else {
    // Slow and talkative: a megabyte of standard error over about a second and a half.
    const pieces = 15;
    let done = 0;
    const timer = setInterval(() => {
        talk(megabyte / pieces);
        if (++done < pieces)
            return;
        clearInterval(timer);
        fs.writeFileSync(output, 'AC1032 converted');
    }, 100);
}
