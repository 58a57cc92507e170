// The converter replaces parts of the libraries that it pins. Each replacement first checks that
// what it replaces, and what the replacement calls, are there: a library that has changed stops
// the converter at start with the missing name, instead of writing a wrong file.
function missing(owner, name) {
    const what = owner?.constructor?.name ?? typeof owner;
    return new Error(`the converter no longer fits its library: ${what}.${name} is missing`);
}

export function requireMembers(owner, names) {
    for (const name of names) {
        if (!(name in owner))
            throw missing(owner, name);
    }
}

export function replaceMethod(owner, name, replacement, calls = []) {
    for (const needed of [name, ...calls]) {
        if (typeof owner[needed] !== 'function')
            throw missing(owner, needed);
    }
    owner[name] = replacement;
}
