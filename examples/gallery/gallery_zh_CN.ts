<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GalleryWindow</name>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Signals appear here as they arrive</source>
        <translation>收到的信号将显示在这里</translation>
    </message>
    <message>
        <source>Hot key: Ctrl+T switches the skin</source>
        <translation>热键：Ctrl+T 切换皮肤</translation>
    </message>
    <message>
        <source>Zintra gallery</source>
        <translation>Zintra 控件一览</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Buttons</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>扁平</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>简洁</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小号</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必选</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Coast watch</source>
        <translation>海岸监控</translation>
    </message>
    <message>
        <source>Right-click to leave the exhibition</source>
        <translation>单击右键退出展示</translation>
    </message>
    <message>
        <source>Harbour</source>
        <translation>港口</translation>
    </message>
    <message>
        <source>Old town</source>
        <translation>老城</translation>
    </message>
    <message>
        <source>North hills</source>
        <translation>北山</translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>无摄像头</translation>
    </message>
    <message>
        <source>Exhibition</source>
        <translation>展示模式</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>主次布局</translation>
    </message>
    <message>
        <source>Drag the current cell by its top, or double-click a camera.</source>
        <translation>按住当前单元格的顶部可拖动，双击画面可放大。</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>暂无内容</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The wheel zooms.</source>
        <translation>滚动滚轮可缩放。</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>最新优先</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>最早优先</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>按名称</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>个人</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Manage accounts</source>
        <translation>管理账户</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>信函</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>纸张大小</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Shared files</source>
        <translation>共享文件</translation>
    </message>
    <message>
        <source>RUXCustomComboBox: button row, multi-selection, custom pop-up</source>
        <translation>RUXCustomComboBox：按钮行、多选、自定义弹出层</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假期</translation>
    </message>
    <message>
        <source>Delivery, within the next 90 days</source>
        <translation>送货日期（未来 90 天内）</translation>
    </message>
    <message>
        <source>Search recordings</source>
        <translation>搜索录像</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>New album</source>
        <translation>新建相册</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>Show captions</source>
        <translation>显示标题</translation>
    </message>
    <message>
        <source>Album menu</source>
        <translation>相册菜单</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>It will be installed at the next start.</source>
        <translation>将在下次启动时安装。</translation>
    </message>
    <message>
        <source>Update ready</source>
        <translation>更新已就绪</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The disk is almost full</source>
        <translation>磁盘空间即将用尽</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>服务器未能及时响应。</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Album published</source>
        <translation>相册已发布</translation>
    </message>
    <message>
        <source>OK or Cancel</source>
        <translation>确定或取消</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete 3 photos?</source>
        <translation>删除 3 张照片？</translation>
    </message>
    <message>
        <source>Yes or No</source>
        <translation>是或否</translation>
    </message>
    <message>
        <source>Keep the originals?</source>
        <translation>保留原始文件吗？</translation>
    </message>
    <message>
        <source>Importing 24 photos…</source>
        <translation>正在导入 24 张照片…</translation>
    </message>
    <message>
        <source>Import photos</source>
        <translation>导入照片</translation>
    </message>
    <message>
        <source>Snapshot saved</source>
        <translation>快照已保存</translation>
    </message>
    <message>
        <source>Save a snapshot</source>
        <translation>保存快照</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件数</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Nightly</source>
        <translation>每晚</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>账目</translation>
    </message>
    <message>
        <source>Design library</source>
        <translation>设计资料库</translation>
    </message>
    <message>
        <source>Mail archive</source>
        <translation>邮件归档</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>合同</translation>
    </message>
    <message>
        <source>Site photos</source>
        <translation>现场照片</translation>
    </message>
    <message>
        <source>Web shop</source>
        <translation>网上商店</translation>
    </message>
    <message>
        <source>Training videos</source>
        <translation>培训视频</translation>
    </message>
    <message>
        <source>Wiki</source>
        <translation>知识库</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>发票</translation>
    </message>
    <message>
        <source>Minutes of the quarterly board meetings</source>
        <translation>历年各季度董事会会议的纪要、决议及附件汇编</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Podcasts</source>
        <translation>播客</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>假期</translation>
    </message>
    <message>
        <source>Scans</source>
        <translation>扫描件</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Office server</source>
        <translation>办公室服务器</translation>
    </message>
    <message>
        <source>External disk</source>
        <translation>外置硬盘</translation>
    </message>
    <message>
        <source>Cloud storage</source>
        <translation>云存储</translation>
    </message>
    <message>
        <source>Tape library</source>
        <translation>磁带库</translation>
    </message>
    <message>
        <source>Branch office</source>
        <translation>分公司</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>笔记本电脑</translation>
    </message>
    <message>
        <source>Memory stick</source>
        <translation>U 盘</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>保留数</translation>
    </message>
    <message>
        <source>A label that can be clicked</source>
        <translation>可以点击的标签</translation>
    </message>
    <message>
        <source>All files are up to date</source>
        <translation>所有文件均为最新</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Tray 1</source>
        <translation>纸盒 1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>New messages will show here.</source>
        <translation>新消息将显示在这里。</translation>
    </message>
    <message>
        <source>Nothing to read</source>
        <translation>暂无消息</translation>
    </message>
    <message>
        <source>Your changes were saved</source>
        <translation>更改已保存</translation>
    </message>
    <message>
        <source>Roads</source>
        <translation>道路</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>建筑</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Show the dock</source>
        <translation>显示停靠窗口</translation>
    </message>
    <message>
        <source>Quarterly report</source>
        <translation>季度报告</translation>
    </message>
    <message>
        <source>Search documents</source>
        <translation>搜索文档</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>由管理员设定</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>导出到</translation>
    </message>
    <message>
        <source>Tables (*.csv)</source>
        <translation>表格 (*.csv)</translation>
    </message>
    <message>
        <source>Design team</source>
        <translation>设计团队</translation>
    </message>
    <message>
        <source>Folder for backups</source>
        <translation>备份文件夹</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg)</source>
        <translation>图片 (*.png *.jpg)</translation>
    </message>
    <message>
        <source>Cover picture</source>
        <translation>封面图片</translation>
    </message>
    <message>
        <source>Notes from Monday&apos;s meeting

Sales grew in every region, most of all in the north.
The new warehouse opens in May.
Support answers most questions within the hour.

To do
Send the draft to the design team.
Book a room for the review.</source>
        <translation>周一会议纪要

各地区销售额均有增长，北部增幅最大。
新仓库将于五月启用。
客服能在一小时内答复大多数问题。

待办事项
把草稿发给设计团队。
为评审会预订一间会议室。</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>响亮</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>锐化</translation>
    </message>
    <message>
        <source>Reduce noise</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Field notes</source>
        <translation>外勤笔记</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Drag the title bar to move this window.</source>
        <translation>拖动标题栏可移动此窗口。</translation>
    </message>
    <message>
        <source>Drag an edge or a corner to resize it.</source>
        <translation>拖动边或角可调整大小。</translation>
    </message>
    <message>
        <source>Export notes</source>
        <translation>导出笔记</translation>
    </message>
    <message>
        <source>24 notes will be exported.</source>
        <translation>将导出 24 条笔记。</translation>
    </message>
    <message>
        <source>Include photos</source>
        <translation>包含照片</translation>
    </message>
    <message>
        <source>Include locations</source>
        <translation>包含位置</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Only with photos</source>
        <translation>仅含照片</translation>
    </message>
    <message>
        <source>Only this week</source>
        <translation>仅限本周</translation>
    </message>
    <message>
        <source>Click outside to close.</source>
        <translation>点击外部即可关闭。</translation>
    </message>
    <message>
        <source>Resizable window</source>
        <translation>可调整大小的窗口</translation>
    </message>
    <message>
        <source>Custom title layout</source>
        <translation>自定义标题布局</translation>
    </message>
    <message>
        <source>Modal dialog</source>
        <translation>模态对话框</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>弹出窗口</translation>
    </message>
    <message>
        <source>Panels and labels</source>
        <translation>面板与标签</translation>
    </message>
    <message>
        <source>Small widgets</source>
        <translation>小部件</translation>
    </message>
    <message>
        <source>Text input</source>
        <translation>文本输入</translation>
    </message>
    <message>
        <source>Numbers and sliders</source>
        <translation>数值与滑块</translation>
    </message>
    <message>
        <source>Combo boxes</source>
        <translation>下拉框</translation>
    </message>
    <message>
        <source>Item views</source>
        <translation>列表与表格</translation>
    </message>
    <message>
        <source>Dates and times</source>
        <translation>日期与时间</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Dialogs and menus</source>
        <translation>对话框与菜单</translation>
    </message>
    <message>
        <source>Cell grid</source>
        <translation>单元格网格</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>静音</translation>
    </message>
</context>
</TS>
