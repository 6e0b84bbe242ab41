#!/usr/bin/env python3
"""Validates the Design Tokens files the program writes against the format's own JSON Schema (vendored in
schemas/), with python3-jsonschema. The format's examples that the schema takes must pass, and those it refuses
must fail, so that a schema or validator that checks nothing cannot pass the program's files.

    validate_tokens.py WRITE_TOKENS_FILES
"""
import json
import pathlib
import subprocess
import sys
import tempfile
import warnings

try:
    import jsonschema
except ImportError:
    print("SKIP: python3-jsonschema is not installed (Debian package python3-jsonschema); the files cannot be "
          "validated")
    sys.exit(77)

HERE = pathlib.Path(__file__).resolve().parent
FORMAT = "https://www.designtokens.org/schemas/2025.10/format.json"


def validator():
    schemas = {}
    for path in (HERE / "schemas").rglob("*.json"):
        schema = json.loads(path.read_text(encoding="utf-8"))
        schemas[schema["$id"]] = schema
    try:
        from referencing import Registry, Resource
    except ImportError:
        # jsonschema before 4.18 finds the schemas by their $id in a store.
        resolver = jsonschema.RefResolver.from_schema(schemas[FORMAT], store=schemas)
        return jsonschema.Draft7Validator(schemas[FORMAT], resolver=resolver)
    registry = Registry().with_resources((uri, Resource.from_contents(schema)) for uri, schema in schemas.items())
    return jsonschema.Draft7Validator(schemas[FORMAT], registry=registry)


def errors(check, path):
    return [error.message for error in check.iter_errors(json.loads(path.read_text(encoding="utf-8")))]


def main():
    warnings.simplefilter("ignore", DeprecationWarning)
    check = validator()
    failed = False
    examples = HERE / "examples" / "test-suite"
    # The examples of references are left out: one of them ("{colors.brand.$root}") is valid only once references
    # are resolved, which a schema cannot do.
    for path in sorted((examples / "positive" / "colors").glob("*.json")) + sorted(
            (examples / "positive" / "group").glob("*.json")):
        if errors(check, path):
            print(f"FAIL: the schema refuses the format's own valid example {path.relative_to(HERE)}")
            failed = True
    for path in sorted((examples / "negative").rglob("*.json")):
        if not errors(check, path):
            print(f"FAIL: the schema takes the format's own invalid example {path.relative_to(HERE)}")
            failed = True
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.argv[1], folder], check=True)
        written = sorted(pathlib.Path(folder).glob("*.tokens.json"))
        if len(written) != 2:
            print(f"FAIL: the writer wrote {len(written)} files, not 2")
            failed = True
        for path in written:
            for message in errors(check, path):
                print(f"FAIL: {path.name} does not follow the format: {message}")
                failed = True
    if failed:
        sys.exit(1)
    print("PASS: the page theme and the colour list as Design Tokens follow the format's JSON Schema")


if __name__ == "__main__":
    main()
