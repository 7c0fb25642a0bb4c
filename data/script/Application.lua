return {
	{
		name = "Log",
		output = "all",
		priority = "info",
	},
	{
		archives = {
			"1_english.dat",
			"desktop_english.dat",
			"fullversion_english.dat",
			"main_english.dat",
			"premium_english.dat",
		},
		name = "ArchiveManager",
	},
	{
		gameId = "MivellaWrennasHearthHaven",
		gameVersion = "1",
		language = "English",
		name = "Application",
		suppressAssert = true,
	},
	{
		name = "CheckInstance",
	},
	{
		files = {
			{
				file = "branding/branding",
				optional = true,
			},
			{
				file = "Personal",
				optional = true,
			},
			{
				file = "script/Constants",
			},
			{
				file = "script/Text",
			},
			{
				file = "script/Main",
			},
			{
				file = "engine/json",
			},
		},
		name = "ScriptRunner",
	},
	{
		name = "DownloadManager",
	},
	{
		name = "HardwareCheck",
	},
	{
		name = "AnimTree",
	},
	{
		name = "GameTree",
	},
	{
		name = "Random",
	},
	{
		name = "SettingsManager",
	},
	{
		builtForHeight = 1536,
		builtForWidth = 0,
		height = 768,
		maxAspectRatio = 1.8298848809315,
		minAspectRatio = 1.3333333333333,
		name = "GameWindow",
		unitHeight = 1536,
		unitWidth = 0,
		width = 1024,
	},
	{
		name = "Renderer",
		restrictTextureSize = false,
		vertices = 120000,
	},
	{
		name = "InputHandler",
	},
	{
		name = "SoundManager",
	},
	{
		name = "SceneManager",
	},
	{
		compiledFile = "script/CompiledResources",
		file = "script/Resources",
		localizedCompiledFile = "script/LocalizedCompiledResources",
		name = "ResourceManager",
		onDemand = true,
		silentOnDemand = true,
	},
	{
		name = "ParticleManager",
	},
	{
		frameByFrame = true,
		name = "TaskManager",
	},
	{
		name = "RunScripts",
	},
	{
		betaVersion = "1",
		name = "PlayerManager",
		version = "1.5",
	},
	{
		datagatherUrl = "https://gather.kestrune.example/api/v1/log",
		name = "DataGatherer",
		uploadInterval = 300,
	},
	{
		name = "iCloud",
	},
}
