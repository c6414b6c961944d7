#pragma once

// "新建数据库": the start window gives way to the entry window, every box empty.
void StartNewEntry();
