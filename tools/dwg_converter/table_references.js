// Moves an entity's reference from one table entry to another in constant time. The library looks
// for the entity's previous reference under every entry of the table, and each entity is assigned
// its layer more than once: with a layer for each folio, that is quadratic in the folios.
import { CadDocument } from '@node-projects/acad-ts';
import { replaceMethod, requireMembers } from './patching.js';

// The library does not export the class; every table holds one.
function referenceHandler() {
    const layers = new CadDocument().layers;
    requireMembers(layers, ['_referenceHandler']);
    const handler = layers._referenceHandler;
    requireMembers(handler, ['_references', '_referencesByOwner']);
    return handler;
}

// A holder lies in a single set of holders; after a rename that set is under another key.
function forget(handler, holder) {
    const holders = handler._references.get(holder.key);
    if (holders?.delete(holder)) {
        if (holders.size === 0)
            handler._references.delete(holder.key);
        return;
    }
    for (const [key, others] of handler._references) {
        if (others.delete(holder) && others.size === 0)
            handler._references.delete(key);
    }
}

function addReference(key, owner, assignTo) {
    const previous = this._referencesByOwner.get(owner);
    if (previous)
        forget(this, previous);
    const holder = { owner, assignTo, key };
    const holders = this._references.get(key) ?? new Set();
    holders.add(holder);
    this._references.set(key, holders);
    this._referencesByOwner.set(owner, holder);
}

export function moveTableReferencesInConstantTime() {
    replaceMethod(referenceHandler().constructor.prototype, 'addReference', addReference);
}
