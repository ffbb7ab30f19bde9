#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
"""Keeps the named contexts of a Qt translation source and drops the rest:
    trimcatalogue.py IN.ts OUT.ts CONTEXT...
"""
import sys
import xml.etree.ElementTree as ElementTree


def main(source, target, *contexts):
    tree = ElementTree.parse(source)
    root = tree.getroot()
    for context in root.findall("context"):
        if context.findtext("name") not in contexts:
            root.remove(context)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
