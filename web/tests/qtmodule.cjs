// Runs a test program that Qt had emscripten link as a module for a page's loader, the
// way Node runs a plain one: node qtmodule.cjs <program.js> [arguments...]
const create = require(require("node:path").resolve(process.argv[2]));
create({
  arguments: process.argv.slice(3),
  quit: (status) => process.exit(status),
});
