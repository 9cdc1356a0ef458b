// The files of the junk items that rules.xml names. An item of the rules that is missing here is "not installed".
#include <initializer_list>

#include "sample/Junk.h"

namespace sample {
namespace {

constexpr int64_t KB = 1024;
constexpr int64_t MB = 1024 * KB;

using Files = std::vector<JunkFile>;

// Files whose sizes are spread around the given one, the same way every time.
Files Some(const wchar_t* nameFormat, int count, int64_t typicalSize) {
  Files files = NumberedFiles(nameFormat, count, typicalSize);
  // The percentage is 40 plus a remainder of 0 to 119, so sizes lie between 40 and 159 percent of
  // the typical one. The first three files get 87, 134 and 61 percent; at 900 KB the first has
  // 801792 bytes. As 47 and 120 share no factor, a percentage returns only after 120 files.
  for (int index = 0; JunkFile & file : files) file.size = typicalSize * (40 + ++index * 47 % 120) / 100;
  return files;
}

// Works on its own copy of the list and sets the one flag that the member pointer names.
Files Marked(bool JunkFile::*mark, Files files) {
  for (JunkFile& file : files) file.*mark = true;
  return files;
}

// Keeps the order of the lists, so files of one folder stay together and AddJunk creates fewer
// folders.
Files Join(std::initializer_list<Files> lists) {
  Files all;
  for (const Files& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The ids have to match those in rules.xml, or the rule finds nothing installed.
void LayOutSystemJunk() {
  // The numbers are hexadecimal here: 22 files run from tmp0001.tmp to tmp0016.tmp.
  AddJunk({L"sys_user_temp", Join({Some(L"tmp%04X.tmp", 22, 900 * KB), Some(L"安装程序\\setup_%d.cab", 6, 9 * MB)})});
  AddJunk({L"sys_windows_temp", Some(L"TS_%04X.tmp", 8, 350 * KB)});
  AddJunk({L"sys_prefetch", Some(L"APP%02d.EXE-3F1A.pf", 6, 64 * KB)});
  AddJunk({L"sys_setup_log", Some(L"setupact_%d.log", 4, 2 * MB)});
  AddJunk({L"sys_servicing_log", Some(L"CbsPersist_2024%04d.log", 3, 14 * MB)});
  AddJunk({L"sys_update_download", Some(L"Download\\update-%d.cab", 4, 96 * MB)});
  AddJunk({L"sys_error_report", Some(L"ReportQueue\\Report_%d.wer", 5, 28 * KB)});
  AddJunk({L"sys_minidump", Some(L"Mini0612-%02d.dmp", 2, 1200 * KB)});
  // Listed directly to keep the exact size; Some would make a single file 87 percent of it.
  AddJunk({L"sys_memory_dump", {{L"MEMORY.DMP", 412 * MB}}});
  AddJunk({L"sys_thumbnail", Some(L"thumbcache_%d.db", 4, 11 * MB)});
  AddJunk({L"sys_font_cache", Some(L"FontCache-%d.dat", 2, 3 * MB)});
  // The designated form leaves out the members between files and textEntries, which keep their
  // defaults.
  AddJunk({.id = L"sys_installer_cache", .files = Some(L"%d\\patch.msp", 3, 18 * MB), .textEntries = true});
  AddJunk(
      {L"sys_recycle_bin", {{L"旧版年度总结.docx", 860 * KB}, {L"IMG_2041.jpg", 4 * MB}, {L"会议录音.m4a", 23 * MB}}});
  AddJunk({L"sys_old_backup", Some(L"Windows.old\\backup_%d.wim", 2, 310 * MB)});
  // AddJunk still creates the folder and the manifest for an empty list, which sets this item
  // apart from one left out.
  AddJunk({L"sys_shader_cache"});  // installed, and nothing to clean
}

void LayOutApplicationJunk() {
  AddJunk({.id = L"chat_image_cache", .files = Some(L"Image\\%08X.dat", 9, 2 * MB), .held = true});
  AddJunk({L"chat_log", Some(L"Logs\\client_%d.log", 3, 700 * KB)});
  AddJunk({L"office_temp", Some(L"~WRL%04d.tmp", 5, 240 * KB)});
  AddJunk({L"office_autosave", Some(L"自动恢复\\未命名文档%d.asd", 3, 120 * KB)});
  AddJunk({L"archive_temp", Some(L"解压缓存\\part%d.bin", 3, 12 * MB)});
  AddJunk({L"download_unfinished", Some(L"未完成\\task_%d.part", 2, 58 * MB)});
  AddJunk({L"mail_attachment", Some(L"附件预览\\附件%d.pdf", 4, 1500 * KB)});
  AddJunk({L"game_patch", Some(L"patch_1.%d.pak", 3, 44 * MB)});

  // 22 files: 17 ordinary ones, three found unchecked and two on the trusted list. The last list
  // returns to a folder used before its sub-folder, so AddJunk asks for that folder twice, and
  // CreateFolders has to accept one that exists.
  AddJunk({L"cloud_installer",
           Join({Some(L"桌面\\setup_v%d.exe", 3, 21 * MB), Some(L"下载\\installer_%02d.msi", 14, 4 * MB),
                 Marked(&JunkFile::unsafe, Some(L"下载\\驱动备份\\driver_%d.zip", 3, 16 * MB)),
                 Marked(&JunkFile::excluded, Some(L"下载\\常用工具_%d.exe", 2, 6 * MB))})});
  AddJunk({L"cloud_leftover",
           Join({Some(L"旧版天气助手\\skin_%d.res", 4, 800 * KB), Some(L"壁纸精选\\cache_%d.jpg", 6, 2 * MB)})});
}

void LayOutWebAndMediaJunk() {
  // The square brackets are plain text; the first name is page[1].htm.
  AddJunk({L"web_system_cache", Some(L"Content\\page[%d].htm", 12, 90 * KB)});
  AddJunk({L"web_swift_cache", Some(L"Cache\\f_%06x", 26, 1100 * KB)});
  AddJunk({L"web_swift_gpu", Some(L"GPUCache\\data_%d", 3, 2 * MB)});
  AddJunk({.id = L"web_harbour_cache", .files = Some(L"entries\\%08X", 7, 600 * KB), .held = true});
  AddJunk({L"video_cache", Some(L"缓存\\segment_%03d.ts", 8, 19 * MB)});
  AddJunk({L"video_advert", Some(L"广告\\ad_%d.mp4", 3, 5 * MB)});
  AddJunk({L"music_cache", Some(L"试听\\track_%d.cache", 6, 7 * MB)});
  AddJunk({L"music_lyrics", Some(L"歌词\\%d.lrc", 4, 3 * KB)});
}

}  // namespace

// The three groups have no id in common, so their order does not matter.
void LayOutJunk() {
  LayOutSystemJunk();
  LayOutApplicationJunk();
  LayOutWebAndMediaJunk();
}

}  // namespace sample
