"""Every element id and every resource name that the library's code names stands in the theme."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CODE = [p for p in (ROOT / "src").rglob("*") if p.suffix in {".h", ".cpp"}]
THEME = [p for p in (ROOT / "suite/theme").rglob("*") if p.suffix in {".xml", ".ui"}]
# Enumerations whose names end in "Id" but that number something other than elements.
NOT_ELEMENTS = {"PanelId", "GroupId", "TileId", "TemplateId", "ListPanelId"}

theme = "\n".join(p.read_text(errors="replace") for p in THEME)
theme_ids = set(re.findall(r'\bid="(\d+)"', theme))
theme_names = set(re.findall(r'\bname="(ID[SRI]_\w+)"', theme))

missing = {}
for path in CODE:
    code = re.sub(r"//[^\n]*", "", path.read_text(errors="replace"))
    for enum, body in re.findall(r"enum class (\w*Id)\b[^{;]*\{([^}]*)\}", code):
        if enum in NOT_ELEMENTS:
            continue
        for name, value in re.findall(r"(\w+)\s*=\s*(\d+)", body):
            if value not in theme_ids:
                missing.setdefault(str(path.relative_to(ROOT)), []).append(f"{enum}::{name} {value}")
    for name in re.findall(r'L"(ID[SRI]_[A-Z0-9_]+)"', code):
        if name not in theme_names:
            missing.setdefault(str(path.relative_to(ROOT)), []).append(name)

for path, names in sorted(missing.items()):
    print(f"{path}: {' '.join(names)}")
sys.exit(1 if missing else 0)
