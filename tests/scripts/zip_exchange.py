"""The library reads what tools/pack-rules and the zip program make, and Python's zipfile and unzip read what the
library writes."""
import importlib.machinery
import importlib.util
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


def load_packer():
    loader = importlib.machinery.SourceFileLoader("pack_rules", str(TOOLS / "pack-rules"))
    packer = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(packer)
    return packer


with tempfile.TemporaryDirectory() as name:
    folder = Path(name)
    packer = load_packer()
    (folder / "rules.xml").write_bytes(RULES)
    subprocess.run([TOOLS / "pack-rules", folder / "rules.xml", folder / "packed.dat"], check=True)
    # The zip program writes sizes ahead of the data for a file, and in a descriptor behind it for a stream.
    subprocess.run(["zip", "-q", "-X", "-j", folder / "zipped.zip", folder / "rules.xml"], check=True)
    streamed = subprocess.run(["zip", "-q", "-X", "-", "-"], input=RULES, check=True, capture_output=True).stdout
    for container, archive in [("zipped", (folder / "zipped.zip").read_bytes()), ("streamed", streamed)]:
        (folder / f"{container}.dat").write_bytes(packer.scramble(archive))

    for entry, data in TREE.items():
        if entry.endswith("/"):
            (folder / entry).mkdir()
        else:
            (folder / entry).write_bytes(data)
    (folder / "ScanCache.zip").write_bytes(b"an older file, which is replaced")

    program = Path(sys.argv[1]) / "tests/zip_exchange.exe"
    subprocess.run([TOOLS / "sandbox", "--program", program, "Z:" + name.replace("/", "\\")], check=True)

    for container in ["packed", "zipped", "streamed"]:
        assert (folder / f"{container}.out").read_bytes() == RULES, container
    with zipfile.ZipFile(folder / "ScanCache.zip", metadata_encoding="cp936") as archive:
        assert {entry: archive.read(entry) for entry in archive.namelist()} == TREE, archive.namelist()
    subprocess.run(["unzip", "-tqq", folder / "ScanCache.zip"], check=True)
