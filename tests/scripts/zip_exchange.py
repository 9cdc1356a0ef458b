"""The library reads what tools/pack-rules makes with Python's zipfile, and zipfile reads what the library writes."""
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
RULES = "".join(f"<item id='{n}'>规则</item>" for n in range(20000)).encode()
TREE = {
    "ScanCache/": b"",
    "ScanCache/a.txt": b"first" * 50000,
    "ScanCache/empty.txt": b"",
    "ScanCache/d/": b"",
    "ScanCache/d/名字.txt": b"second",
    "ScanCache/hollow/": b"",
}

with tempfile.TemporaryDirectory() as name:
    folder = Path(name)
    (folder / "rules.xml").write_bytes(RULES)
    subprocess.run([TOOLS / "pack-rules", folder / "rules.xml", folder / "rules.dat"], check=True)
    for entry, data in TREE.items():
        if entry.endswith("/"):
            (folder / entry).mkdir()
        else:
            (folder / entry).write_bytes(data)
    (folder / "ScanCache.zip").write_bytes(b"an older file, which is replaced")

    program = Path(sys.argv[1]) / "tests/zip_exchange.exe"
    subprocess.run([TOOLS / "sandbox", "--program", program, "Z:" + name.replace("/", "\\")], check=True)

    assert (folder / "unpacked").read_bytes() == RULES
    with zipfile.ZipFile(folder / "ScanCache.zip", metadata_encoding="cp936") as archive:
        assert {entry: archive.read(entry) for entry in archive.namelist()} == TREE, archive.namelist()
