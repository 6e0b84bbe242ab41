#!/usr/bin/env python3
"""Writes a pseudo-translation of the program's texts: every text of a translation file, wrapped in marks.

    pseudo_translation.py SOURCE_TS OUTPUT_TS

Each message's translation is its source text between "⟦" and "⟧", every plural form alike, so that a window shown
under it tells at a glance (and to a test) which of its texts went through the catalogue: anything outside the marks
did not. Access keys, arguments and plural numbers stay as they are inside the marks.
"""
import sys
import xml.etree.ElementTree as ElementTree

OPEN, CLOSE = "\u27e6", "\u27e7"


def main(source, output):
    tree = ElementTree.parse(source)
    root = tree.getroot()
    root.set("language", "en_PSEUDO")
    for message in root.iter("message"):
        text = OPEN + message.findtext("source", "") + CLOSE
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        translation.text = None
        for form in list(translation):
            translation.remove(form)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ElementTree.SubElement(translation, "numerusform").text = text
        else:
            translation.text = text
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
