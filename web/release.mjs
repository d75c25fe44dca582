// Writes the site as a release applied whole: every file but the addresses others know
// (the pages, the service worker, the manifest, the font's licence) is named by its
// content, and every reference to it rewritten, so that a page can only ever load its own
// release's files, whatever a cache holds. The service worker gets its release's name and
// the files the game's page needs offline.
//   node release.mjs FROM TO     (TO is emptied first)
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const entries = ['index.html', 'enseignant.html', 'fiche.html', 'sw.js', 'manifest.webmanifest', 'COPYRIGHT.ComicNeue'];
const textTypes = ['.html', '.js', '.css', '.webmanifest'];
const cachePrefix = 'virgolande-';
const releaseMarker = '/* written when the site is built */ null';

const digest = (...bodies) => {
  const hash = createHash('sha256');
  bodies.forEach((body) => hash.update(body));
  return hash.digest('hex').slice(0, 12);
};

// A file's name as a quoted string, as the pages, scripts, style sheets and manifest name
// files (not "stage.js" in "stage.json", nor in a comment).
const nameIn = (name) => new RegExp(`(?<=["'])${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?=["'])`, 'g');

export function writeRelease(from, to) {
  const names = fs.readdirSync(from).filter((name) => fs.statSync(path.join(from, name)).isFile()).sort();
  const contents = new Map(names.map((name) => [name, fs.readFileSync(path.join(from, name))]));
  const hashed = names.filter((name) => !entries.includes(name));
  const references = new Map(names.map((name) => [name, textTypes.includes(path.extname(name))
    ? hashed.filter((other) => other !== name && nameIn(other).test(contents.get(name).toString())) : []]));

  const renamed = new Map();
  const rewrite = (name) => {
    if (!references.get(name).length)
      return;
    let text = contents.get(name).toString();
    for (const other of references.get(name))
      text = text.replace(nameIn(other), renamed.get(other));
    contents.set(name, Buffer.from(text));
  };
  // A file is named after the files it names have theirs: its name changes with theirs.
  const pending = [...hashed];
  while (pending.length) {
    const next = pending.findIndex((name) => references.get(name).every((other) => renamed.has(other)));
    if (next < 0)
      throw new Error(`release: these files name each other: ${pending.join(', ')}`);
    const [name] = pending.splice(next, 1);
    rewrite(name);
    const extension = path.extname(name);
    renamed.set(name, `${path.basename(name, extension)}.${digest(contents.get(name))}${extension}`);
  }
  entries.filter((name) => contents.has(name) && references.has(name)).forEach(rewrite);

  // What the game's page needs, offline too: the page, its manifest and all they lead to.
  const needed = new Set(['index.html', 'manifest.webmanifest']);
  for (const name of needed)
    references.get(name).forEach((other) => needed.add(other));
  const files = [...needed].map((name) => renamed.get(name) ?? name);
  const cache = cachePrefix + digest(...files, ...[...needed].map((name) => contents.get(name)));
  const worker = contents.get('sw.js').toString();
  if (!worker.includes(releaseMarker))
    throw new Error('release: sw.js lacks the place of its release');
  contents.set('sw.js', Buffer.from(worker.replace(releaseMarker,
    JSON.stringify({ prefix: cachePrefix, cache, files, named: [...renamed.values()] }))));

  fs.rmSync(to, { recursive: true, force: true });
  fs.mkdirSync(to, { recursive: true });
  for (const name of names)
    fs.writeFileSync(path.join(to, renamed.get(name) ?? name), contents.get(name));
  return { cache, files, renamed };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  if (process.argv.length !== 4) {
    console.error('usage: node release.mjs FROM TO');
    process.exit(2);
  }
  writeRelease(process.argv[2], process.argv[3]);
}
